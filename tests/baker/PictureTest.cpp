/*
 * Bakes small SVG sources in the fixture's project folder and checks the pictures, descriptors and
 * messages that result. A test writes its sources under art, starts the baker with run and reads
 * the files below out, while log holds what the run had to say. Most cases use a 4x4 picture
 * filled by one square, so that the colour of its corner pixel tells which reference, style or
 * branch took effect. Order matters in the tests that bake repeatedly, since each run builds on
 * what the previous one left.
 */
#include <nlohmann/json.hpp>

#include "baker/Project.h"
#include "baker/picture/Bitmap.h"

namespace baker {
namespace {

using nlohmann::json;
using testing::HasSubstr;

// Alpha is in the top byte, then red, green and blue.
constexpr std::uint32_t kRed = 0xffff0000, kGreen = 0xff00ff00, kBlue = 0xff0000ff;

class Pictures : public Project {
protected:
  void source(const std::string& name, const std::string& body) {
    writeFile(root / "art" / name, "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='20'>" + body + "</svg>");
  }
  json descriptor(const std::string& name) { return json::parse(readFile(root / "out/sheets" / (name + ".json"))); }
  Bitmap png(const std::string& name) { return Bitmap::fromPng(readFile(root / "out" / (name + ".png"))); }
  // One pixel is enough where a single square covers the whole picture.
  std::uint32_t colourOf(const std::string& image) { return png("images/" + image).at(0, 0); }

  // With its origin in the corner, the picture's 0,0 is its top left, so a 4x4 square at 0,0 fills
  // it exactly.
  static std::string image(const std::string& name, const std::string& content) {
    return "<image name='" + name + "' size='4x4' origin='corner'>" + content + "</image>";
  }
  static std::string square(const std::string& look) { return "<rect width='4' height='4' " + look + "/>"; }
};

TEST_F(Pictures, DescriptorsNumberTrimAndShareFramesAtThreeResolutions) {
  source("a.svg", R"(<atlas name="ui/a" page="64x32">
    <frame name="pal_bar" size="21x10" origin="corner"><rect x="3.5" y="2" width="4" height="5" class="red"/></frame>
    <frame name="pal1" same="pal_bar"/>
    <frame name="spark" size="11x11" display="10x10" trim="no" origin="corner"><rect width="11" height="11"/></frame></atlas>)");
  // A second source adds to the same atlas. It asks for a smaller page, and the result still has
  // the 64x32 of the first.
  source(
      "b.svg",
      R"(<atlas name="ui/a" page="32x32"><frame name="Logo" size="9x8" trim="no" record="plain"><circle r="1"/></frame>
    </atlas><atlas name="ui/b" placeholder="a_dummy"/>)");
  ASSERT_TRUE(run({"bake"})) << log;

  const auto base = descriptor("ui/a");
  const auto& frames = base["sheet"]["frames"];
  // The frames of both sources are numbered together after the two placeholders. Names sort by
  // their bytes, so "Logo" comes before the small letters and "pal1" before "pal_bar".
  EXPECT_EQ(base["frameIndex"],
            json({{"0_dummy1", 1}, {"0_dummy2", 2}, {"Logo", 3}, {"pal1", 4}, {"pal_bar", 5}, {"spark", 6}}));
  EXPECT_EQ(descriptor("ui/b")["frameIndex"], json({{"a_dummy1", 1}, {"a_dummy2", 2}}));
  EXPECT_EQ(frames[2]["width"], 9);
  EXPECT_FALSE(frames[2].contains("sourceWidth"));
  // The whole records are equal, position included: "same" reuses the picture and does not pack a
  // copy.
  EXPECT_EQ(frames[3], frames[4]);
  // A particle is shown at its packed size, a picture at its display size.
  EXPECT_EQ(Size(frames[5]["width"], frames[5]["height"]), Size(11, 11));
  EXPECT_EQ(Size(frames[5]["sourceWidth"], frames[5]["sourceHeight"]), Size(10, 10));
  // The bar covers x from 3.5 to 7.5 and so touches columns 3 to 7, which gives sourceX 3 and
  // width 5, with both edge columns half covered. Its place on the page is up to the packer, so x
  // and y are left out of the comparison.
  auto bar = frames[4];
  bar.erase("x");
  bar.erase("y");
  EXPECT_EQ(
      bar,
      json({{"width", 5}, {"height", 5}, {"sourceX", 3}, {"sourceY", 2}, {"sourceWidth", 21}, {"sourceHeight", 10}}));

  // The placeholder's source width is 3, 5 and 10, which is not 3 times the scale, so each is
  // written out.
  for (const auto& [suffix, scale, placeholder] : {std::tuple("", 1, 3), {"@2", 2, 5}, {"@4", 4, 10}}) {
    const auto sheet = descriptor(std::string("ui/a") + suffix)["sheet"];
    EXPECT_EQ(Size(sheet["sheetContentWidth"], sheet["sheetContentHeight"]), Size(64, 32) * scale);
    EXPECT_EQ(png(std::string("sheets/ui/a") + suffix).size(), Size(64, 32) * scale);
    EXPECT_EQ(sheet["frames"][0]["sourceWidth"], placeholder);
    // Positions scale along with sizes, so the layout is the same at each resolution: sourceX 3
    // becomes 6 and 12.
    for (const auto& [field, value] : frames[4].items()) EXPECT_EQ(sheet["frames"][4][field], value.get<int>() * scale);
    // The plain record keeps to x, y, width and height at the larger scales too.
    EXPECT_EQ(sheet["frames"][2].size(), 4u);
  }
  // Half covered and still pure red: no dark fringe comes of scaling down.
  EXPECT_EQ(png("sheets/ui/a").at(frames[4]["x"], frames[4]["y"]), 0x80800000);
}

// The six frames are 11 to 16 wide and 14 high, 81 * 14 = 1134 pixels in all. That is more than
// the 1024 of a 32x32 page, so it has to grow.
TEST_F(Pictures, PagesGrowAndEveryTileKeepsAGutterOfItsOwnColour) {
  source("a.svg", R"svg(<atlas name="ui/a" page="32x32"><for each="n" in="1 2 3 4 5 6">
    <frame name="t{n}" size="{10+n}x14" origin="corner"><rect width="{w}" height="{h}" fill="rgb(0,0,{n})"/></frame>
    </for></atlas>)svg");
  ASSERT_TRUE(run({"bake"})) << log;

  const auto frames = descriptor("ui/a")["sheet"]["frames"];
  const auto page = png("sheets/ui/a");
  EXPECT_EQ(page.size(), Size(64, 64));
  for (std::uint32_t n = 1; n <= 6; ++n) {
    // Slots 0 and 1 hold the placeholders, so frame t1 is at index 2. Its blue value is n, which
    // tells the tiles apart.
    const auto& frame = frames[n + 1];
    const Box box{frame["x"], frame["y"], frame["width"], frame["height"]};
    // Two pixels to each edge of the page also keep the loops below, which go one pixel beyond the
    // box, inside the bitmap.
    ASSERT_GE(std::min({box.x, box.y, page.size().width - box.x - box.width, page.size().height - box.y - box.height}),
              2);
    // Covers the tile and a ring of one pixel around it. The ring must repeat the tile's colour,
    // or smoothing at the edge would mix in something else.
    for (int y = box.y - 1; y <= box.y + box.height; ++y) {
      for (int x = box.x - 1; x <= box.x + box.width; ++x) ASSERT_EQ(page.at(x, y), 0xff000000 + n);
    }
  }
}

TEST_F(Pictures, AFullPageIsPackedTightlyBeforeItGrows) {
  // Too full for a skyline: it fits only when the space beside the tall ones is used.
  source("a.svg", R"svg(<atlas name="ui/a" page="32x32"><for each="box" in="18x6 5x10 6x11 6x3 14x19">
    <frame name="t{box}" size="{box}" origin="corner" trim="no"><rect width="{w}" height="{h}" class="red"/></frame>
    </for></atlas>)svg");
  ASSERT_TRUE(run({"bake"})) << log;

  const auto sheet = descriptor("ui/a")["sheet"];
  EXPECT_EQ(Size(sheet["sheetContentWidth"], sheet["sheetContentHeight"]), Size(32, 32));
  std::vector<Box> boxes;
  // The placeholders are in this list too, as they also take room on the page.
  for (const auto& frame : sheet["frames"]) boxes.push_back({frame["x"], frame["y"], frame["width"], frame["height"]});
  for (std::size_t one = 0; one < boxes.size(); ++one) {
    const auto& a = boxes[one];
    EXPECT_TRUE(a.x >= 2 && a.y >= 2 && a.x + a.width <= 30 && a.y + a.height <= 30);
    for (std::size_t other = one + 1; other < boxes.size(); ++other) {
      const auto& b = boxes[other];
      // Two boxes are far enough apart if a gap of 2 lies between them on either axis. A box at x
      // 2 with width 14 ends at 16, so a neighbour at 18 passes and one at 17 needs the gap
      // vertically.
      EXPECT_FALSE(a.x < b.x + b.width + 2 && b.x < a.x + a.width + 2 && a.y < b.y + b.height + 2 &&
                   b.y < a.y + a.height + 2);
    }
  }
}

TEST_F(Pictures, TemplatesRowsStylesAndReferencesMeanWhatTheyDoWhereTheyAreWritten) {
  writeFile(root / "art/palette.css", ".leafy { fill: url(lib/kit.svg#paint) }");
  // The second row has no "hot", and the test with not='true' must hold for a missing field as
  // well.
  writeFile(root / "rows.json", R"({"list": [{"name": "one", "hot": true}, {"name": "two"}]})");
  // In a picture 4 wide the box is (4+4)/2-2*1 = 2 wide, so two calls fill one half each. The
  // gradient "mine" is expanded once per call and must stay apart, or both halves would get one
  // colour.
  source("lib/kit.svg", R"svg(<style>@import url(palette.css); .own { fill: #00f }</style>
    <defs><linearGradient id="paint"><stop stop-color="#0f0"/></linearGradient>
    <template id="box" face="#f00f" x="0"><linearGradient id="mine"><stop stop-color="{face}"/></linearGradient>
      <rect x="{x}" width="{(w+4)/2-2*1}" height="{h}" fill="url(#mine)"/></template>
    <template id="show"><use href="{shape}"/></template>
    <template id="wrap"><g id="shape"/><slot/></template></defs>)svg");
  source("a.svg",
         "<defs>" + square("id='shape' fill='#00f'") + "</defs>" +
             image("twice", "<call template='lib/kit.svg#box'/><call template='lib/kit.svg#box' x='2' face='#00f'/>") +
             image("palette", square("class='leafy'")) +
             image("argument", "<call template='lib/kit.svg#show' shape='#shape'/>") +
             image("slot", "<call template='lib/kit.svg#wrap'><use href='#shape'/></call>") +
             image("styled", "<call template='lib/kit.svg#wrap'>" + square("class='own'") + "</call>") +
             "<for each='row' table='rows.json#list'>" +
             image("rows/{row.name}", "<if test='{row.hot}' is='true'>" + square("fill='#f00'") + "</if>" +
                                          "<if test='{row.hot}' not='true'>" + square("fill='#0f0'") + "</if>") +
             "</for>");
  ASSERT_TRUE(run({"bake"})) << log;

  // For "argument" and "slot", #shape must lead to the square in a.svg, where it is written; the
  // template "wrap" has an empty group of the same name. "styled" shows that the styles of kit.svg
  // reach the content put into its slot.
  for (const auto& [name, colour] : {std::pair("twice", kRed),
                                     {"palette", kGreen},
                                     {"argument", kBlue},
                                     {"slot", kBlue},
                                     {"styled", kBlue},
                                     {"rows/one", kRed},
                                     {"rows/two", kGreen}}) {
    EXPECT_EQ(colourOf(name), colour) << name;
  }
  EXPECT_EQ(png("images/twice@4").size(), Size(16, 16));
  // The second box starts at x 2, which is column 8 at four times the size.
  EXPECT_EQ(png("images/twice@4").at(8, 0), kBlue);
}

TEST_F(Pictures, AFaultStopsTheBakeWithItsSourcesName) {
  // Each body goes with a part of the message it must cause. The template that calls itself has to
  // end in a complaint and not in endless expansion. A display size of 2 for a frame 4 wide is two
  // units off, while the 11 against 10 of "spark" above is accepted.
  const std::pair<std::string, const char*> cases[] = {
      {"<g>", "mismatch"},
      {image("a", "<use href='#gone'/>"), "broken reference bad.svg#gone"},
      {image("a", square("fill='url(none.svg#x)'")), "broken reference none.svg#x"},
      {image("a", square("fill='none'")), "empty"},
      {image("a", square("x='{depth}'")), "unknown name \"depth\""},
      {image("a", "<call template='#gone'/>"), "no template"},
      {"<template id='t'><call template='#t'/></template><call template='#t'/>", "without end"},
      {image("a", square("")) + image("a", square("")), "already drawn"},
      {image("../a", square("")), "must be made of"},
      {"<image name='a' size='4.5x4'/>", "not a size"},
      {"<atlas name='ui/a'><frame name='a' size='4x4' display='2x4' trim='no'/></atlas>", "at most one unit"},
      {"<atlas name='ui/a'><frame name='a' size='4x4' record='plain'/></atlas>", "plain record"},
      {"<for each='row' table='gone.json'/>", "cannot read"},
      {"<atlas name='ui/a'><frame name='a' same='b'/><frame name='b' same='a'/></atlas>", "drawn nowhere"},
  };
  for (const auto& [body, complaint] : cases) {
    // Overwrites the previous case, so the project holds one fault at a time.
    source("bad.svg", body);
    EXPECT_FALSE(run({"bake"})) << body;
    EXPECT_THAT(log, testing::AllOf(HasSubstr("bad.svg:1"), HasSubstr(complaint)));
  }
}

TEST_F(Pictures, ABakeOfAFewPicturesStopsAtABrokenSourceToo) {
  source("salmon.svg", "<g>");
  source("a.svg", image("rice", square("")));
  // The broken source has no part in the picture asked for, yet the run has to fail before it
  // writes that picture.
  EXPECT_FALSE(run({"bake", "--only", "images/rice"}));
  EXPECT_THAT(log, testing::AllOf(HasSubstr("salmon.svg:1"), HasSubstr("mismatch")));
  EXPECT_FALSE(std::filesystem::exists(root / "out/images/rice.png"));
}

TEST_F(Pictures, OnlyWhatChangedIsDrawnAgainAndOrphansGo) {
  source("kit.svg", square("id='a' fill='#f00'") + square("id='b' fill='#0f0'"));
  source("a.svg", image("a", "<use href='kit.svg#a'/>") + image("b", "<use href='kit.svg#b'/>"));
  ASSERT_TRUE(run({"bake"})) << log;

  writeFile(root / "art/palette.css", ".unused { fill: #123 }");
  std::filesystem::remove_all(root / "out");
  ASSERT_TRUE(run({"bake"}));
  // An empty log means that nothing was drawn. The files come back although out was deleted, so
  // they are kept elsewhere too, and a new style rule that no picture uses does not count as a
  // change.
  EXPECT_EQ(log, "");
  EXPECT_EQ(colourOf("a"), kRed);

  // Both pictures use this file, but only the element behind "a" changes, so one drawing is
  // expected and not two.
  source("kit.svg", square("id='a' fill='#00f'") + square("id='b' fill='#0f0'"));
  ASSERT_TRUE(run({"bake"}));
  EXPECT_THAT(log, HasSubstr("Drawing pictures: 1 of 1"));
  EXPECT_EQ(colourOf("a"), kBlue);

  source("a.svg", image("b", "<use href='kit.svg#b'/>"));
  ASSERT_TRUE(run({"bake"}));
  // What remains is "b" at its three resolutions; the files of "a" are removed with its source.
  EXPECT_EQ(filesBelow(root / "out").size(), 3);
}

TEST_F(Pictures, ProofsWorkBesideABrokenSource) {
  source("broken.svg", "<g>");
  source("a.svg", image("a", square("class='red'")) + "<picture of='images/a' x='10' y='10'/>");

  // Unlike a bake, a preview must succeed while another source cannot be parsed.
  ASSERT_TRUE(run({"preview", root / "art/a.svg", root / "out/preview.png", "--scale", "1"})) << log;
  const auto shown = png("preview").visibleCells(1).value();
  // The picture is placed by its centre: 10 - 4/2 = 8.
  EXPECT_EQ(std::tuple(shown.x, shown.y, shown.width, shown.height), std::tuple(8, 8, 4, 4));

  ASSERT_TRUE(run({"contact", "images/", root / "out/contact.png", "--background", "#00f"})) << log;
  // The corner pixel shows the background, while 14,14 lies inside the picture.
  EXPECT_EQ(png("contact").at(0, 0), kBlue);
  EXPECT_EQ(png("contact").at(14, 14), kRed);
}

}  // namespace
}  // namespace baker
