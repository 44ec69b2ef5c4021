/*
 * Draws small scenes into offscreen windows and checks the pixels, batches and mask layers that
 * come out, and how much of a frame is drawn anew. Most tests add objects under root, call draw()
 * for a picture or window->show(stage) for a presented frame, and compare the result with colours
 * worked out by hand. Tests of partial drawing first show one frame, since later ones are judged
 * against it, and so must keep the same window throughout. The stage measures 100 by 100, so a
 * window of that size shows one unit as one pixel.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <ranges>

#include "engine/Stage.h"
#include "engine/base/Error.h"
#include "engine/display/Image.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "engine/render/Painter.h"
#include "engine/text/LineBreaking.h"
#include "engine/text/TextBlock.h"
#include "engine/text/Utf8.h"
#include "engine/window/Window.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using Pixel = Bitmap::Pixel;
using testing::ElementsAre;

constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
// kDark is also what the tests expect wherever nothing is drawn.
constexpr Pixel kLit{255, 255, 255, 255}, kDark{0, 0, 0, 255};

MATCHER_P(LooksLike, wanted, "") {
  *result_listener << +arg.r << "," << +arg.g << "," << +arg.b;
  // The three differences are added up, so 6 is the room for all channels together, enough for
  // rounding in blends but not for a wrong shade. Alpha is not compared.
  return std::abs(arg.r - wanted.r) + std::abs(arg.g - wanted.g) + std::abs(arg.b - wanted.b) <= 6;
}

/// A folder of tiny assets. The sheet's page is red at 1x, green at @2 and blue at @4; the mask is a right triangle.
struct Fixtures {
  TempFolder folder;

  Fixtures() {
    // The subfolder has to exist before the first file is written, as a file stream does not
    // create folders.
    std::filesystem::create_directories(folder.path() / "assets/sheets");
    paint("sheets/s", 32, [](int, int) { return kRed; });
    paint("sheets/s@2", 64, [](int, int) { return kGreen; });
    paint("sheets/s@4", 128, [](int, int) { return kBlue; });
    paint("mask", 40, [](int x, int y) { return x > y ? kLit : kDark; });
    // In these pictures the part that is not lit is fully clear, not black: columns 10 to 39 here,
    // the rows outside 10 to 29 in the band, and the outer four rows at either end in the slab.
    paint("window", 40, [](int x, int) { return x < 10 ? kLit : Pixel{}; });
    paint("band", 40, [](int, int y) { return y >= 10 && y < 30 ? kLit : Pixel{}; });
    paint("slab", 40, [](int, int y) { return y >= 4 && y < 36 ? kLit : Pixel{}; });
    paint("sheets/h", 32, [](int x, int) { return x < 16 ? kRed : Pixel{}; });
    // On this page columns 0 to 15 are solid. "solid" takes columns 2 to 11 and stays within them,
    // while "edge" takes columns 10 to 19, six solid and four clear. The numbers in frameIndex
    // count from 1.
    std::ofstream(folder.path() / "assets/sheets/h.json") << R"({"frameIndex": {"solid": 1, "edge": 2}, "sheet": {
        "sheetContentWidth": 32, "sheetContentHeight": 32, "frames": [{"x": 2, "y": 2, "width": 10, "height": 10},
        {"x": 10, "y": 2, "width": 10, "height": 10}]}})";
    // "trimmed" keeps 10 by 10 pixels of a picture of 40 by 40, placed 25 from its left and 5 from
    // its top. Shown from its top left corner, it has colour only from (25, 5) to (35, 15).
    std::ofstream(folder.path() / "assets/sheets/s.json") << R"({"frameIndex": {"tile": 1, "trimmed": 2}, "sheet": {
        "sheetContentWidth": 32, "sheetContentHeight": 32, "frames": [{"x": 2, "y": 2, "width": 7, "height": 7},
        {"x": 12, "y": 2, "width": 10, "height": 10, "sourceX": 25, "sourceY": 5, "sourceWidth": 40, "sourceHeight": 40}]}})";
  }

  void paint(const std::string& name, int side, auto colorAt) {
    Bitmap bitmap(side, side);
    // Pixels lie row by row, so at side 40 the index 85 is column 5 of row 2.
    for (int i = 0; i < side * side; ++i) bitmap.pixels[i] = colorAt(i % side, i / side);
    bitmap.savePng(folder.path() / "assets" / (name + ".png"));
  }
};

/// Writes a file given as hexadecimal digits.
void writeHex(const std::filesystem::path& file, std::string_view hex) {
  // Binary mode keeps a byte 0a as it is, where text mode on Windows would write two bytes for it.
  std::ofstream out(file, std::ios::binary);
  // Two digits make a byte, so the digits must come in pairs; a single one left at the end would
  // be written as a byte of its own.
  for (std::size_t at = 0; at < hex.size(); at += 2)
    out.put(static_cast<char>(std::stoi(std::string(hex.substr(at, 2)), nullptr, 16)));
}

// The fixtures are a base and not a member, so the files are on the disk before the stage and the
// sheet below are made from them.
struct Drawing : testing::Test, Fixtures {
  Stage stage{{100, 100}, folder.path()};
  Group& root = stage.scenes();
  ImageSheet sheet = stage.assets.sheet("s");
  // Empty until a test draws or makes its own. Declared after the stage, it is destroyed before
  // it.
  std::optional<Window> window;

  Bitmap draw(Vec2 size = {100, 100}) {
    // A window of the wanted size is kept, together with the options it was made with and what it
    // knows of earlier frames. Another size replaces it, and the next frame starts from nothing.
    if (!window || window->pixelSize() != size) window.emplace(WindowOptions{.size = size, .isOffscreen = true});
    window->draw(stage);
    return window->capture();
  }

  /// The pixels that the last frame shown drew anew.
  double drawnArea() const {
    double area = 0;
    // The boxes are simply added up, so two that overlapped would count their common part twice.
    for (const Box& box : window->drawnAreas()) area += box.width() * box.height();
    return area;
  }

  bool isDrawnAgain(Vec2 pixel) const {
    return std::ranges::any_of(window->drawnAreas(), [&](const Box& box) { return box.contains(pixel); });
  }
};

TEST_F(Drawing, ATrimmedFrameHasItsDisplaySizeOnThePageThatTheScaleAsksFor) {
  // The bounds are those of the untrimmed picture, 40 by 40, and not of the 10 by 10 pixels that
  // the page holds.
  EXPECT_EQ(root.add<Image>(sheet["trimmed"]).anchored(anchor::topLeft).contentBounds(), (Box{0, 0, 40, 40}));
  // The change to the @2 page lies between 1.4 and 1.5, and a scale of 3 already takes the @4 page
  // rather than enlarging @2.
  for (const auto& [scale, page] : {std::pair{1.4, kRed}, {1.5, kGreen}, {3.0, kBlue}}) {
    const Bitmap picture = draw(Vec2{100, 100} * scale);
    // At 1.5 the point (30, 10) is read at (45, 15), within the part that was kept, and (20, 20)
    // at (30, 30), in the margin trimmed away, which must stay empty.
    EXPECT_THAT(picture.at(30 * scale, 10 * scale), LooksLike(page));
    EXPECT_THAT(picture.at(20 * scale, 20 * scale), LooksLike(kDark));
  }
}

TEST_F(Drawing, PixelsMadeForOneSizeAreFreedWhenAnotherIsDrawn) {
  struct Counted : TextureSource {
    mutable std::vector<double> asked;
    // Notes each density asked for; the list is mutable because this method is const. One pixel is
    // enough, as nothing here looks at the picture.
    Bitmap pixels(double density) const override { return asked.push_back(density), Bitmap(1, 1); }
    double lowestDensity() const override { return 0.25; }
  };
  const auto source = std::make_shared<Counted>();
  auto& image = root.add<Image>(Frame{"", source, {40, 40}, {0, 0, 40, 40}}).at(50, 50);
  for (const double scale : {1.0, 1.0, 0.3, 0.3, 1.0}) image.scaled(scale), draw();
  // The second draw at a scale asks for nothing. 0.3 lies between 0.25 and 0.5 and takes the
  // larger. The last 1 is asked for anew, which shows that the first pixels were let go when 0.5
  // was made.
  EXPECT_THAT(source->asked, ElementsAre(1, 0.5, 1));
}

TEST_F(Drawing, AnAtlasAskedForInAdvanceIsMadeWithTheNextFrameAndNotReadAgainWhenFirstShown) {
  stage.assets.prepare(sheet);
  window.emplace(WindowOptions{.size = {100, 100}, .isOffscreen = true});
  // The files may be removed only after this call, which makes the page that was asked for above.
  window->show(stage);
  // Gone from the disk, the page can be shown only from what was made of it with that frame.
  for (const char* page : {"s.png", "s@2.png", "s@4.png"})
    std::filesystem::remove(folder.path() / "assets/sheets" / page);
  root.add<Image>(sheet["tile"]).at(50, 50).scaled(4);
  window->show(stage);
  // Red is the page at 1x, which belongs to a window of the stage's own size even though the
  // picture itself is enlarged four times.
  EXPECT_THAT(window->capture().at(50, 50), LooksLike(kRed));
}

TEST_F(Drawing, TilesJoinInOneBatchAndNothingSpillsIntoTheLetterbox) {
  // The tiles are 7 wide and 7 apart, from about -21 to 133, so they reach past both sides of the
  // stage. The 0.37 puts their seams inside pixels, and half alpha makes a flaw visible: a gap
  // would come out darker than 128 and an overlap near 191.
  for (int i = -3; i < 20; ++i) root.add<Image>(sheet["tile"]).at(i * 7 + 0.37, 50).withAlpha(0.5);
  const Bitmap picture = draw({237, 137});
  // The stage is scaled by 1.37, the smaller of 2.37 and 1.37, and so takes 137 of the 237
  // columns. That leaves 50 on either side: columns 50 to 186 show tiles and the rest stays dark.
  for (int x = 0; x < 237; ++x) ASSERT_THAT(picture.at(x, 68), LooksLike(x >= 50 && x < 187 ? Pixel{128} : kDark)) << x;
  EXPECT_EQ(window->painter().screen().batches.size(), 1u);
}

TEST_F(Drawing, ColoursBlendAndAGroupCanFadeAsOne) {
  root.add<Rectangle>(Vec2{200, 200}, Color::gray(0.5));
  const auto addSpot = [](Group & parent, double x) -> auto& {
    return parent.add<Rectangle>(Vec2{10, 10}, Color{0.5, 0, 1}).at(x, 10);
  };
  addSpot(root, 10).withAlpha(0.5);
  addSpot(root, 30).blended(Blend::add);
  addSpot(root, 50).blended(Blend::screen);
  auto& pair = root.add<Group>().withAlpha(0.5);
  // Faded as one, the two spots are joined first and then blended at half, giving the same 128,
  // 64, 191 as a single spot. Faded one by one, the second would blend over the first and give
  // about 128, 32, 223.
  pair.fadesAsOne = true;
  addSpot(pair, 70);
  addSpot(pair, 70);
  root.add<Circle>(20, Gradient{kWhite, kBlack}).at(50, 50);

  const Bitmap picture = draw();
  // Over a grey of 0.5, half alpha gives red 0.5, green 0.25 and blue 0.75. Adding gives 1, 0.5
  // and 1, and screen gives 1 - 0.5 * 0.5 = 0.75 for red, that is 191.
  EXPECT_THAT(picture.at(10, 10), LooksLike(Pixel{128, 64, 191}));
  EXPECT_THAT(picture.at(30, 10), LooksLike(Pixel{255, 128, 255}));
  EXPECT_THAT(picture.at(50, 10), LooksLike(Pixel{191, 128, 255}));
  EXPECT_THAT(picture.at(70, 10), LooksLike(Pixel{128, 64, 191}));
  // The circle reaches from row 30 to row 70, and its gradient falls from white to black on the
  // way. The middle of row 40 is 10.5 / 40 down, which leaves 0.7375 of white, or 188. The next
  // point lies about 23 from the centre, outside the radius of 20, and shows the background.
  EXPECT_THAT(picture.at(50, 40), LooksLike(Pixel{188, 188, 188}));
  EXPECT_THAT(picture.at(33, 33), LooksLike(Pixel{128, 128, 128}));
}

TEST_F(Drawing, AMaskCutsPicturesAndTouchesAndIsRedrawnOnlyWhenSomethingChanges) {
  auto& group = root.add<Group>().at(50, 50).masked("assets/mask.png");
  auto& cloth = group.add<Rectangle>(Vec2{100, 100}, Color{1, 0, 0});
  // Checks the picture and the touches at the same two places, so a mask that cut only one of them
  // would fail here.
  const auto expectShown = [&](Vec2 shown, Vec2 cut, Pixel color) {
    const Bitmap picture = draw();
    EXPECT_THAT(picture.at(shown.x, shown.y), LooksLike(color));
    EXPECT_THAT(picture.at(cut.x, cut.y), LooksLike(kDark));
    EXPECT_THAT(stage.input.objectsAt(shown), testing::Not(testing::IsEmpty()));
    EXPECT_THAT(stage.input.objectsAt(cut), testing::IsEmpty());
  };
  expectShown({60, 40}, {40, 60}, kRed);
  expectShown({60, 40}, {80, 40}, kRed);
  // The second of the two draws above changed nothing, so the layer that holds the masked picture
  // must say so. After a single draw this would not be settled.
  EXPECT_FALSE(window->painter().layers().at(0)->hasChanged);
  // Long enough unchanged to be drawn from a copy, which the next change replaces.
  for (int frame = 0; frame < 60; ++frame) draw();
  expectShown({60, 40}, {40, 60}, kRed);

  cloth.fill = Color{0, 0, 1};
  expectShown({60, 40}, {40, 60}, kBlue);
  group.rotated(45);
  // The mask turns with its group. Turned back by 45 degrees, (70, 50) lies 14 right of and 14
  // above the middle, in the lit half, while (72, 26) lies about 33 above it, beyond the mask's
  // 20.
  expectShown({70, 50}, {72, 26}, kBlue);
  group.rotated(0).maskY = 30;
  group.maskScaleX = 2;
  // The mask now stands around (50, 80), 80 wide and 40 high. (80, 70) is 15 right of and 10 above
  // its middle in the mask's own pixels, so it is lit; (60, 40) lies above its top row, 60.
  expectShown({80, 70}, {60, 40}, kBlue);

  group.setMask("assets/window.png");
  // The shift and the stretch stay in force for the new mask. Its ten lit columns become 20 wide,
  // from 10 to 30, so 20 is shown and 35 is cut. The lit part is a plain rectangle, which needs no
  // layer, as the next check asks.
  expectShown({20, 70}, {35, 70}, kBlue);
  EXPECT_THAT(window->painter().layers(), testing::IsEmpty());
}

TEST_F(Drawing, AMaskCutsASmallPictureFarInsideIt) {
  // The mask stands 40 pixels wide around (50, 50), lit where it is right of its diagonal.
  auto& spot = root.add<Group>().at(50, 50).masked("assets/mask.png").add<Rectangle>(Vec2{8, 8}, Color{1, 0, 0});
  // The four places are across the diagonal, wholly on the lit side, wholly on the dark side, and
  // on the lit side with one corner touching the diagonal.
  for (const Vec2 at : {Vec2{-4, -4}, {6, -14}, {-14, 6}, {9, 1}}) {
    spot.at(at.x, at.y);
    const Bitmap picture = draw();
    // A rectangle stands around its place.
    for (double y = at.y - 4; y < at.y + 4; ++y) {
      for (double x = at.x - 4; x < at.x + 4; ++x) {
        if (std::abs(x - y) < 3) continue;  // Smoothed along the diagonal.
        ASSERT_THAT(picture.at(50 + x, 50 + y), LooksLike(x > y ? kRed : kDark)) << x << "," << y;
      }
    }
  }
}

TEST_F(Drawing, AFrameIsPresentedOnlyWhenItWouldShowSomethingNew) {
  auto& spot = root.add<Rectangle>(Vec2{10, 10}, Color{1, 0, 0}).at(20, 20);
  auto& cloth = root.add<Group>().at(50, 50).masked("assets/mask.png").add<Rectangle>(Vec2{100, 100}, kWhite);
  // This draws the frame without presenting it, so the first show() below still has something new
  // to present.
  draw();
  const auto presents = [&] { return window->show(stage); };
  EXPECT_TRUE(presents());
  EXPECT_FALSE(presents());
  EXPECT_FALSE(presents());

  const std::pair<std::function<void()>, bool> changes[] = {
      {[&] { spot.at(30, 20); }, true},
      {[&] { spot.at(30, 20); }, false},
      {[&] {
         cloth.fill = Color{0, 0, 1};
       },
       true},  // Only what the mask's layer holds.
      {[&] {
         // At (500, 500) the rectangle lies far outside the stage, so the scene has one more
         // object but the picture is the same.
         root.add<Rectangle>(Vec2{10, 10}, kWhite).at(500, 500);
       },
       false},
      {[&] {
         root.add<Rectangle>(Vec2{10, 10}, kWhite).isVisible = false;
       },
       false},
  };
  for (int i = 0; const auto& [change, isNew] : changes) {
    change();
    // Each change is followed by two shows. Whatever the first one answers, the second must find
    // nothing new, or an unchanged stage would be presented again and again.
    EXPECT_EQ(presents(), isNew) << "change " << i;
    EXPECT_FALSE(presents()) << "change " << i++;
  }
  draw();
  EXPECT_TRUE(presents()) << "a frame drawn for a picture is not on the screen";
}

TEST_F(Drawing, AMaskedPictureThatChangesUnderACoverIsDrawnOnlyOnceItShows) {
  root.add<Rectangle>(Vec2{200, 200}, Color::gray(0.3));
  auto& cloth = root.add<Group>().at(50, 50).masked("assets/mask.png").add<Rectangle>(Vec2{100, 100}, kWhite);
  // The cover reaches from 23 to 73 both ways and is opaque, so it hides the whole mask, which
  // stands from 30 to 70.
  auto& cover = root.add<Rectangle>(Vec2{50, 50}, Color{0, 1, 0}).at(48, 48);
  window.emplace(WindowOptions{.size = {200, 200}, .isOffscreen = true});
  window->show(stage);

  cloth.fill = Color{0, 0, 1};
  EXPECT_FALSE(window->show(stage));
  cover.isVisible = false;
  EXPECT_TRUE(window->show(stage));
  // The window is 200 pixels wide, so the cover that went took up 100 by 100 of its 40000 pixels.
  // Less than half of the window may be drawn for it.
  EXPECT_LT(drawnArea(), 200 * 200 / 2);
  // This is the point (60, 40) of the stage, in the lit half of the mask. Blue shows that the
  // change made under the cover was not lost when its frame was skipped.
  EXPECT_THAT(window->capture().at(120, 80), LooksLike(kBlue));
}

TEST_F(Drawing, OnlyWhereTheFrameChangedIsItDrawnAgain) {
  root.add<Rectangle>(Vec2{200, 200}, Color::gray(0.3));
  auto& spot = root.add<Rectangle>(Vec2{10, 10}, Color{1, 0, 0}).at(20, 20);
  auto& cloth = root.add<Group>().at(70, 70).masked("assets/mask.png").add<Rectangle>(Vec2{100, 100}, kWhite);
  window.emplace(WindowOptions{.size = {100, 100}, .isOffscreen = true});
  window->show(stage);
  // The first frame has nothing to be compared with and is drawn whole.
  EXPECT_EQ(drawnArea(), 100 * 100);

  spot.at(30, 20);
  window->show(stage);
  // The spot covered columns 15 to 25 and now covers 25 to 35. The first pixel lies where it was
  // and must get the background back; the second lies where it is now.
  for (const Vec2 pixel : {Vec2{16, 16}, {34, 24}}) EXPECT_TRUE(isDrawnAgain(pixel)) << pixel.x;
  for (const Vec2 pixel : {Vec2{20, 60}, {70, 70}, {90, 10}}) EXPECT_FALSE(isDrawnAgain(pixel)) << pixel.x;
  // Once what lies under it is kept, a step of a pixel is drawn again where the spot was and is, not in whole tiles.
  spot.at(31, 20);
  window->show(stage);
  EXPECT_TRUE(isDrawnAgain({35.5, 20}));
  // The spot's old and new places together take 11 by 10 pixels, so the limit leaves some margin
  // around them but not several tiles.
  EXPECT_LT(drawnArea(), 16 * 16);

  cloth.fill = Color{0, 0, 1};
  window->show(stage);
  EXPECT_TRUE(isDrawnAgain({70, 70}));
  EXPECT_FALSE(isDrawnAgain({20, 20}));
}

TEST_F(Drawing, WhatLiesBetweenTwoChangesIsNotDrawnAgain) {
  root.add<Rectangle>(Vec2{200, 200}, Color::gray(0.3));
  auto& first = root.add<Group>();
  first.add<Rectangle>(Vec2{10, 10}, Color{1, 0, 0}).at(20, 20);
  // This covers the whole window and comes between the two changes. The picture added before it
  // shifts its place in the frame, which must not count as a change of its own.
  root.add<Rectangle>(Vec2{200, 200}, Color{0, 0, 0, 0.3});
  auto& last = root.add<Rectangle>(Vec2{10, 10}, Color{0, 0, 1}).at(70, 70);
  window.emplace(WindowOptions{.size = {100, 100}, .isOffscreen = true});
  window->show(stage);

  // One more picture, and so more triangles, early in the frame, and a move late in it.
  first.add<Rectangle>(Vec2{4, 4}, kWhite).at(22, 22);
  last.at(72, 70);
  EXPECT_TRUE(window->show(stage));
  // Column 76 is reached only by the moved rectangle, which spans 67 to 77 and ended at 75 before.
  for (const Vec2 pixel : {Vec2{23, 23}, {76, 74}}) EXPECT_TRUE(isDrawnAgain(pixel)) << pixel.x;
  for (const Vec2 pixel : {Vec2{50, 50}, {20, 70}, {80, 20}}) EXPECT_FALSE(isDrawnAgain(pixel)) << pixel.x;
}

TEST_F(Drawing, WhatFollowsManyPicturesThatWentIsNotDrawnAgain) {
  root.add<Rectangle>(Vec2{200, 200}, Color::gray(0.3));
  auto& crowd = root.add<Group>();
  for (int i = 0; i < 10; ++i) crowd.add<Rectangle>(Vec2{4, 4}, Color{1, 0, 0}).at(10 + i * 5, 10);
  root.add<Rectangle>(Vec2{200, 200}, Color{0, 0, 0, 0.3});
  auto& last = root.add<Rectangle>(Vec2{10, 10}, Color{0, 0, 1}).at(70, 70);
  window.emplace(WindowOptions{.size = {100, 100}, .isOffscreen = true});
  window->show(stage);

  // Ten pictures go and one comes in their place, early in the frame, and a move late in it.
  crowd.removeChildren();
  // Nine pictures fewer now come before the dark rectangle, so it moves forward in the frame
  // although it looks the same.
  crowd.add<Rectangle>(Vec2{4, 4}, kWhite).at(12, 10);
  last.at(72, 70);
  EXPECT_TRUE(window->show(stage));
  for (const Vec2 pixel : {Vec2{12, 10}, {76, 74}}) EXPECT_TRUE(isDrawnAgain(pixel)) << pixel.x;
  for (const Vec2 pixel : {Vec2{50, 50}, {20, 70}, {80, 20}}) EXPECT_FALSE(isDrawnAgain(pixel)) << pixel.x;
}

TEST_F(Drawing, WhatASolidPictureHidesIsNotDrawnAgain) {
  root.add<Rectangle>(Vec2{200, 200}, Color::gray(0.3));
  auto& hiddenSpot = root.add<Rectangle>(Vec2{10, 10}, Color{1, 0, 0}).at(30, 30);
  auto& seenSpot = root.add<Rectangle>(Vec2{10, 10}, Color{1, 0, 0}).at(30, 70);
  // The sheet's page is opaque all over, so a frame of it hides what lies under it, but not at half its alpha.
  auto& cover = root.add<Image>(sheet["tile"]).at(30, 30).scaled(6);
  root.add<Image>(sheet["tile"]).at(30, 70).scaled(6).withAlpha(0.5);
  window.emplace(WindowOptions{.size = {100, 100}, .isOffscreen = true});
  window->show(stage);

  // The tile is 7 wide and enlarged six times, so the cover spans 9 to 51. The spot stays below it
  // both before and after the move.
  hiddenSpot.at(32, 31);
  EXPECT_FALSE(window->show(stage));
  seenSpot.at(32, 71);
  EXPECT_TRUE(window->show(stage));
  EXPECT_TRUE(isDrawnAgain({30, 70}));
  EXPECT_FALSE(isDrawnAgain({30, 30}));

  // Once the cover moves away, the spot is shown where it went.
  cover.at(70, 30);
  EXPECT_TRUE(window->show(stage));
  // Column 36 belongs to the spot only since its hidden move, as it ended at 35 before. Red here
  // shows that the move was remembered although no frame was presented for it.
  EXPECT_THAT(window->capture().at(36, 31), LooksLike(kRed));
}

TEST_F(Drawing, WhatSolidPicturesSideBySideHideTogetherIsNotDrawnAgain) {
  root.add<Rectangle>(Vec2{200, 200}, Color::gray(0.3));
  auto& spot = root.add<Rectangle>(Vec2{10, 10}, Color{1, 0, 0}).at(40, 40);
  // They meet between the screen's columns 40 and 41, and neither covers a whole tile there alone.
  root.add<Rectangle>(Vec2{30.3, 60}, Color{0, 0, 1}).at(25.15, 40);
  // The first rectangle ends at 25.15 + 15.15 = 40.3, exactly where this one begins at 55.15 -
  // 14.85. The spot reaches from 35 to 45 and so lies under both.
  root.add<Rectangle>(Vec2{29.7, 60}, Color{0, 1, 0}).at(55.15, 40);
  window.emplace(WindowOptions{.size = {100, 100}, .isOffscreen = true});
  window->show(stage);

  spot.at(41, 41);
  EXPECT_FALSE(window->show(stage));
}

TEST_F(Drawing, APictureOfTheSolidPartOfAPageHidesWhatLiesUnderIt) {
  root.add<Rectangle>(Vec2{200, 200}, Color::gray(0.3));
  auto& hiddenSpot = root.add<Rectangle>(Vec2{10, 10}, Color{1, 0, 0}).at(30, 30);
  auto& seenSpot = root.add<Rectangle>(Vec2{10, 10}, Color{1, 0, 0}).at(30, 70);
  // The page is solid on its left half only, and the second frame reaches into its clear half.
  const ImageSheet half = stage.assets.sheet("h");
  // Ten pixels enlarged four times span 10 to 50, well around the spot.
  root.add<Image>(half["solid"]).at(30, 30).scaled(4);
  root.add<Image>(half["edge"]).at(30, 70).scaled(4);
  window.emplace(WindowOptions{.size = {100, 100}, .isOffscreen = true});
  window->show(stage);

  hiddenSpot.at(31, 31);
  EXPECT_FALSE(window->show(stage));
  // From the screen's column 34 on, the second frame shows the page's clear half.
  seenSpot.at(31, 71);
  EXPECT_TRUE(window->show(stage));
  EXPECT_TRUE(isDrawnAgain({35, 70}));
}

TEST_F(Drawing, WhatTheSolidPartOfAPictureHidesIsNotDrawnAgain) {
  root.add<Rectangle>(Vec2{200, 200}, Color::gray(0.3));
  auto& hiddenSpot = root.add<Rectangle>(Vec2{10, 10}, Color{1, 0, 0}).at(30, 50);
  auto& seenSpot = root.add<Rectangle>(Vec2{10, 10}, Color{1, 0, 0}).at(30, 10);
  // This spot spans rows 69 to 79 and so lies across the band's lower edge. Hiding only part of it
  // must not count as hiding it.
  auto& edgeSpot = root.add<Rectangle>(Vec2{10, 10}, Color{1, 0, 0}).at(70, 74);
  // The band covers the whole window, and is solid only from row 25 to row 75.
  root.add<Image>(stage.assets.image("assets/band.png")).at(50, 50).scaled(2.5);
  window.emplace(WindowOptions{.size = {100, 100}, .isOffscreen = true});
  window->show(stage);

  hiddenSpot.at(31, 51);
  EXPECT_FALSE(window->show(stage));
  for (auto* spot : {&seenSpot, &edgeSpot}) {
    spot->at(spot->x + 1, spot->y + 1);
    EXPECT_TRUE(window->show(stage));
    EXPECT_TRUE(isDrawnAgain({spot->x, spot->y})) << spot->y;
    // The hidden spot's place stays untouched although the band over it belongs to the same
    // picture as the clear rows drawn again.
    EXPECT_FALSE(isDrawnAgain({30, 50})) << spot->y;
  }
  EXPECT_THAT(window->capture().at(31, 11), LooksLike(kRed));
}

/// Drawn again in parts on the window itself, which keeps its pixels here, and on a canvas, as other windows need.
struct DrawingAgain : Drawing, testing::WithParamInterface<bool> {};

// Bool() gives false and true, so the test runs twice, with the value passed on as usesCanvas.
INSTANTIATE_TEST_SUITE_P(OnTheWindowAndOnACanvas, DrawingAgain, testing::Bool());

TEST_P(DrawingAgain, AFrameDrawnAgainOnlyWhereItChangedIsTheWholeFrame) {
  constexpr Vec2 kSize{200, 200};
  // Made before the first draw() and at the size given there, since draw() would otherwise replace
  // it with a window without the canvas option.
  window.emplace(WindowOptions{.size = kSize, .isOffscreen = true, .usesCanvas = GetParam()});
  // The reference: it is drawn with draw() after each change, and the other window's parts must
  // add up to the same picture.
  Window whole(WindowOptions{.size = kSize, .isOffscreen = true});
  // A canvas is drawn upside down, and there the edge of a gradient may come out a shade apart from the window's.
  const int kShades = GetParam() ? 1 : 0;
  root.add<Rectangle>(Vec2{200, 200}, Color::gray(0.3));
  auto& low = root.add<Rectangle>(Vec2{4, 4}, Color{0, 0, 1}).at(26, 25);
  auto& spot = root.add<Rectangle>(Vec2{10, 10}, Color{1, 0, 0}).at(20, 20);
  auto& tiles = root.add<Group>();
  for (int i = 0; i < 5; ++i) tiles.add<Image>(sheet["tile"]).at(10 + i * 16, 80).withAlpha(0.7);
  auto& masked = root.add<Group>().at(60, 40).masked("assets/mask.png");
  auto& cloth = masked.add<Rectangle>(Vec2{100, 100}, kWhite);
  auto& ring = root.add<Circle>(8, Gradient{kWhite, kBlack}).at(80, 15);
  draw(kSize);
  whole.draw(stage);
  window->show(stage);

  // Both are set by the change named "a cover" and used by the ones after it, so the order of the
  // list matters. Nothing may use cover once "the cover gone" has removed it.
  Image* cover = nullptr;
  Rectangle* above = nullptr;
  // Frame after frame, so that what lies under what moves is drawn once and then copied.
  const std::pair<std::string_view, std::function<void()>> changes[] = {
      {"a move", [&] { spot.at(24.3, 21.7); }},
      {"under what stays", [&] { tiles.at(1, 0); }},
      {"on under what stays", [&] { tiles.at(2, 1); }},
      {"over what moves", [&] { spot.at(26, 24); }},
      {"and once more", [&] { tiles.at(0, 0), spot.at(23, 22); }},
      {"a colour",
       [&] {
         spot.fill = Color{0, 1, 0};
       }},
      {"one more in the middle",
       [&] {
         tiles.add<Rectangle>(Vec2{6, 6}, Color{0, 0, 1}).at(40, 60).toBack();
       }},
      {"one fewer", [&] { tiles.children().back()->remove(); }},
      {"many more in the middle",
       [&] {
         for (int i = 0; i < 12; ++i) tiles.add<Rectangle>(Vec2{3, 3}, Color{1, 1, 0}).at(30 + i * 4, 66).toBack();
       }},
      {"many fewer",
       [&] {
         // Each square sent to the back became the first child, so the twelve at the front are
         // exactly those just added. The blue one from before them stays.
         for (int i = 0; i < 12; ++i) tiles.children().front()->remove();
       }},
      {"many more at the end",
       [&] {
         for (int i = 0; i < 12; ++i) root.add<Rectangle>(Vec2{3, 3}, Color{1, 1, 0}).at(30 + i * 4, 92);
       }},
      {"and fewer again",
       [&] {
         for (int i = 0; i < 12; ++i) root.children().back()->remove();
       }},
      {"under a mask",
       [&] {
         cloth.fill = Color{0, 0, 1};
       }},
      {"a turn", [&] { masked.rotated(30); }},
      {"a fade", [&] { ring.withAlpha(0.4); }},
      // The slab is solid from row 8 to row 40, over what moves, and something moves over it.
      {"a cover",
       [&] {
         cover = &root.add<Image>(stage.assets.image("assets/slab.png")).at(28, 24);
         above = &root.add<Rectangle>(Vec2{6, 6}, Color{0, 0, 1}).at(25, 25);
       }},
      {"under the cover, and over it", [&] { low.at(27, 25), above->at(27, 26); }},
      {"under it again, and over it", [&] { low.at(26, 26), spot.at(24, 23), above->at(26, 27); }},
      {"the cover gone", [&] { cover->remove(); }},
      {"hidden", [&] { spot.isVisible = false; }},
  };
  // The changes build on each other, so each frame is compared with the one before it and not with
  // the first.
  for (const auto& [name, change] : changes) {
    change();
    stage.settle();
    EXPECT_TRUE(window->show(stage)) << name;
    EXPECT_LT(drawnArea(), kSize.x * kSize.y) << name;
    const Bitmap inParts = window->capture();
    whole.draw(stage);
    const Bitmap wanted = whole.capture();
    int differing = 0;
    for (std::size_t at = 0; at < wanted.pixels.size(); ++at) {
      const Pixel one = inParts.pixels[at], other = wanted.pixels[at];
      // The widest difference of the three channels counts. Without a canvas kShades is 0 and each
      // pixel must match exactly.
      if (std::max({std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)}) > kShades) {
        ++differing;
      }
    }
    EXPECT_EQ(differing, 0) << name;
  }
}

TEST_F(Drawing, ARectangularMaskClipsAtEachOfItsEdges) {
  // The band of the mask covers rows 40 to 60 and columns 30 to 70 of the screen.
  auto& group = root.add<Group>().at(50, 50).masked("assets/band.png");
  group.add<Rectangle>(Vec2{100, 100}, Color{1, 0, 0});
  // Turned by 45 degrees, the square becomes a diamond reaching 21 from its centre, so its points
  // stick out past all four edges of the band and have to be cut there too.
  group.add<Rectangle>(Vec2{30, 30}, Color{0, 0, 1}).rotated(45);
  const Bitmap picture = draw();
  // The points lie one to three pixels on either side of an edge, such as rows 41 and 38 around
  // row 40. Both the square and the cloth behind it are tried.
  for (const auto& [x, y, color] : {std::tuple{50, 41, kBlue},
                                    {50, 58, kBlue},
                                    {35, 41, kRed},
                                    {35, 58, kRed},
                                    {50, 38, kDark},
                                    {50, 62, kDark},
                                    {35, 62, kDark},
                                    {31, 44, kRed},
                                    {68, 44, kRed},
                                    {28, 44, kDark},
                                    {72, 44, kDark}}) {
    EXPECT_THAT(picture.at(x, y), LooksLike(color)) << x << "," << y;
  }
  EXPECT_THAT(window->painter().layers(), testing::IsEmpty());
}

TEST_F(Drawing, AGroupCanStandByItsChildrensBounds) {
  auto& group = root.add<Group>().at(50, 50).scaled(2);
  group.add<Rectangle>(Vec2{10, 10}).at(20, 0);
  group.add<Rectangle>(Vec2{10, 10}).at(30, 10);
  group.add<Group>().at(-500, 0);
  // The two rectangles together span 15 to 35 and -5 to 15; doubled and moved by 50 that gives 80
  // to 120 and 40 to 80. The empty group has no bounds, so its place at -500 does not stretch
  // them.
  EXPECT_EQ(group.contentBounds(), (Box{80, 40, 120, 80}));
  // The lower right corner of the children, (35, 15), now stands at the group's place (50, 50),
  // and the doubled size of 40 extends up and to the left from there.
  EXPECT_EQ(group.anchoredOnChildren(anchor::bottomRight).contentBounds(), (Box{10, 10, 50, 50}));
}

/// Counts how often it is asked for its bounds.
class CountedRectangle : public Rectangle {
public:
  using Rectangle::Rectangle;
  Box localBounds() const override { return ++asked, Rectangle::localBounds(); }
  mutable int asked = 0;
};

TEST_F(Drawing, AGroupAsksItsChildrenForTheirBoundsOnlyOnce) {
  Group* inner = &root.add<Group>();
  // Each of the sixteen groups moves its content by 1, so the spot's -5 to 5 becomes 11 to 21. If
  // each level asked the one below it twice, the count would double with every level.
  for (int depth = 0; depth < 16; ++depth) inner = &inner->add<Group>().at(1, 0);
  auto& spot = inner->add<CountedRectangle>(Vec2{10, 10});
  EXPECT_EQ(root.children().front()->contentBounds(), (Box{11, -5, 21, 5}));
  // Once for its size and once for where its anchor puts it, however deep it lies.
  EXPECT_EQ(spot.asked, 2);
}

TEST_F(Drawing, WhatIsMissingIsReportedAndNoPathLeavesTheAssets) {
  std::vector<std::string> missing;
  stage.assets.missing.connect(root, [&](const std::string& name) { missing.push_back(name); });
  root.add<Image>(sheet["Tile"]).masked("assets/none.png");
  EXPECT_FALSE(sheet.find("none"));
  // Names are told apart by case, so "Tile" is missing although "tile" exists. find() only answers
  // and reports nothing, which is why "none" is not in the list.
  EXPECT_THAT(missing, ElementsAre("s/Tile", "assets/none.png"));
  EXPECT_THAT(draw().at(0, 0), LooksLike(kDark));

  EXPECT_TRUE(stage.assets.imageExists("assets/mask.png"));
  // The path would lead to the mask that exists, but it is refused for its "..".
  EXPECT_FALSE(stage.assets.imageExists("assets/sheets/../mask.png"));
  EXPECT_FALSE(stage.assets.imageFromFile(folder.path() / "assets/sheets/s.json"));
  // Assets takes the folder that contains "assets", as the stage does. Given "assets" itself, it
  // finds no such folder inside.
  EXPECT_THROW(Assets(folder.path() / "assets"), FatalError);
}

TEST_F(Drawing, ASpoiltPictureIsReportedOnceAndTheNextSizeStandsIn) {
  // Sixty bytes leave the signature and the header, 33 bytes in all, and cut the file in what
  // follows.
  std::filesystem::resize_file(folder.path() / "assets/sheets/s@2.png", 60);
  std::vector<std::string> unreadable;
  stage.assets.unreadable.connect(root, [&](const std::string& file, const std::string& problem) {
    // Only the file's name and whether a reason was given are noted, so neither the temporary path
    // nor the wording matters.
    unreadable.push_back(std::filesystem::path(file).filename().string() + (problem.empty() ? "" : ": why"));
  });
  root.add<Image>(sheet["trimmed"]).anchored(anchor::topLeft);
  // Both scales ask for the @2 page, and red is the 1x page in its place. Three windows are made
  // on the way, yet the report must come once.
  for (const double scale : {1.5, 2.0, 1.5}) {
    EXPECT_THAT(draw(Vec2{100, 100} * scale).at(30 * scale, 10 * scale), LooksLike(kRed));
  }
  EXPECT_THAT(unreadable, ElementsAre("s@2.png: why"));

  // A few bytes that claim a picture of 30000 by 30000 pixels, which would take gigabytes before it failed.
  writeHex(folder.path() / "claim.png",
           "89504e470d0a1a0a0000000d49484452000075300000753008060000006627f8ba0000000c49444154789c6360"
           "a03d00000064000186643c350000000049454e44ae426082");
  std::string problem;
  EXPECT_FALSE(Bitmap::load(folder.path() / "claim.png", &problem));
  EXPECT_THAT(problem, testing::HasSubstr("larger than"));
}

TEST(Pictures, ASixteenBitPictureThatSaysNothingOfItsGammaKeepsItsShades) {
  // One pixel of 0x8080, 0x4040, 0xc0c0, with no gAMA, sRGB or iCCP chunk: shades as they stand, never taken as light.
  TempFolder folder;
  writeHex(folder.path() / "deep.png",
           "89504e470d0a1a0a0000000d4948445200000001000000011002000000c0e78f9d0000000f4944415478da636868707038"
           "700000098703018ff6f9080000000049454e44ae426082");
  const auto bitmap = Bitmap::load(folder.path() / "deep.png");
  ASSERT_TRUE(bitmap);
  // Each shade comes out as its upper byte: 0x8080 as 128. Taken as light, it would come out near
  // 188. The file has no alpha, so the pixel is opaque.
  EXPECT_EQ(bitmap->at(0, 0), (Pixel{128, 64, 192, 255}));
}

TEST(LineBreaking, BreaksBetweenWordsAndByJapaneseRules) {
  // The bars mark where lines end. A space at a break is dropped, an empty line is kept, and a
  // word longer than five is cut. A full stop or a small kana may not begin a line, nor an opening
  // bracket end one, so a break there moves forward. Bytes that are not valid UTF-8 become
  // replacement characters.
  const std::pair<std::string, std::string> cases[] = {
      {"one two three", "one|two|three"},
      {"a b\n\nc", "a b||c"},
      {"abcdefghijkl", "abcde|fghij|kl"},
      {"すしをにぎりましょう", "すしをにぎ|りましょう"},
      {"いらっしゃ。はい", "いらっ|しゃ。はい"},
      {"あいうえ「お」", "あいうえ|「お」"},
      {"bad\xff\xe3\x81", "bad��"},
  };
  for (const auto& [text, wanted] : cases) {
    std::string lines;
    // The room is measured by the number of characters, so a line holds up to five, however many
    // bytes they take.
    for (const auto& line : breakLines(decodeUtf8(text), 5, &std::u32string_view::size))
      lines += "|" + encodeUtf8(line);
    // Each line is written with a bar before it, and the first bar is dropped here.
    EXPECT_EQ(lines.substr(1), wanted);
  }
}

TEST_F(Drawing, ATextShrinksToItsRoomAndIsCutOnlyBeyondReading) {
  const TextStyle style{.font = "RocknRoll One", .size = 20};
  auto& text = root.add<Text>("Salmon nigiri", style);
  EXPECT_GT(text.width(), 100);
  // The text may come out between 96 and 100 wide: it has to shrink enough, but not much more than
  // needed.
  EXPECT_NEAR(text.fitted(100).width(), 98, 2);
  EXPECT_FALSE(text.block().isCut());
  // The room of 100 stays in force. So many letters cannot shrink into it and still be read, so
  // the text is cut instead.
  text.setText(std::string(100000, 'W'));
  EXPECT_LE(text.width(), 100);
  EXPECT_TRUE(text.block().isCut());

  text.setText("Salmon nigiri with a little wasabi");
  text.setStyle({.font = style.font, .size = 20, .width = 100, .maxHeight = 40});
  EXPECT_LE(text.height(), 40);
  EXPECT_GT(text.block().lineCount(), 1u);
}

TEST_F(Drawing, ATextIsDrawnPixelForPixelAtAnyScaleAndOnlyOnce) {
  root.add<Text>("寿I", TextStyle{.font = "M PLUS 1 Black",
                                  .size = 20,
                                  .fill = Color{1, 0, 0},
                                  .outline = 1,
                                  .outlineFill = Color{0, 1, 0}})
      .at(50, 50)
      .scaled(1.5);
  draw({230, 230});
  const Bitmap picture = draw({230, 230});
  // A copy, since the next draw may replace the painter's batches. The comparison at the end then
  // shows that an unchanged text gives the same batch.
  const Batch batch = window->painter().screen().batches.at(0);
  // The window scales by 2.3 and the text by 1.5, so its texture is made at 3.45 pixels per unit.
  EXPECT_NEAR(batch.texture.density, 2.3 * 1.5, 1e-6);
  EXPECT_GT(std::ranges::count(picture.pixels, kRed), 2000);
  EXPECT_GT(std::ranges::count(picture.pixels, kGreen), 1000);
  draw({230, 230});
  EXPECT_EQ(window->painter().screen().batches.at(0), batch);
}

}  // namespace
}  // namespace engine
