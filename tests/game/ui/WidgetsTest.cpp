// What screens are built from: bars, effects, decorations, carousels, sliders and network images.

#include <gmock/gmock.h>

#include "game/ui/Carousel.h"
#include "game/ui/FlightPath.h"
#include "game/ui/MovingBackground.h"
#include "game/ui/Slider.h"
#include "game/ui/UiRig.h"

namespace game {
namespace {

using engine::TouchPhase;
using testing::ElementsAre;

// Base classes are built first, so the stage is ready when the sheet is fetched from it.
struct Widgets : testing::Test, UiRig {
  ImageSheet gameUi = stage().assets.sheet(kGameUiSheet);
};

TEST_F(Widgets, BarsReachTheirEndInBothDirections) {
  int done = 0;
  auto& target = scene.add<ProgressBar>(BarOptions{.width = 147,
                                                   .height = 15,
                                                   .goal = 1000,
                                                   .baseImg = gameUi["target_base"],
                                                   .fillImg = gameUi["target_progress"],
                                                   .frameImg = gameUi["target_window"],
                                                   .textStyle = secondary(10).outlined()});
  auto& countdown = scene.add<ProgressBar>(BarOptions{.width = 290,
                                                      .height = 4,
                                                      .goal = 3000,
                                                      .baseImg = gameUi["countdown_bar"],
                                                      .fillImg = gameUi["countdown_power"],
                                                      .reverseMode = true,
                                                      .disableBarText = true});
  // A reversed bar starts full, here at its whole width of 290.
  EXPECT_EQ(countdown.fillBar().width(), 290);
  EXPECT_FALSE(target.at(285, 100).addBarValue(500, [&] { ++done; }));
  // Taking 1500 from 3000 leaves half the width, 145. The left edge stays at 285 - 145 = 140, so
  // the fill now ends at 285.
  EXPECT_FALSE(countdown.at(285, 160).addBarValue(-1500, [&] { ++done; }));
  // This bar has its text disabled, so only the other bar's "500" is found below.
  countdown.setText("unseen");
  EXPECT_THAT(texts(), ElementsAre("500"));
  EXPECT_EQ(countdown.fillBar().contentBounds().left, 140);
  EXPECT_EQ(countdown.fillBar().contentBounds().right, 285);
  shot("bars");

  // 500 and 900 pass the goal of 1000: the call returns true, runs its callback and leaves the
  // fill at the full 147 rather than beyond it.
  EXPECT_TRUE(target.addBarValue(900, [&] { ++done; }));
  // The callback removes the very bar that is running it. The call must still return true, and a
  // further one must return false without running its callback.
  EXPECT_TRUE(countdown.addBarValue(-1500, [&] { countdown.remove(); }));
  EXPECT_FALSE(countdown.addBarValue(-10, [&] { ++done; }));
  // One call in all: neither the two halfway changes nor the one after the end ran theirs.
  EXPECT_EQ(done, 1);
  EXPECT_EQ(target.fillBar().width(), 147);
}

TEST_F(Widgets, ABarsTextWigglesOnlyWhileItsValueChanges) {
  auto& bar = scene.add<ProgressBar>(BarOptions{.width = 100, .height = 10, .goal = 100});
  // Wiggling is started before the value changes; the text is large while the change goes on and
  // back at a scale of exactly 1 by 1040 ms.
  bar.startWiggle();
  bar.addBarValue(1);
  wait(790ms);
  EXPECT_GT(bar.goalText()->xScale, 2.7);
  wait(250ms);
  EXPECT_EQ(bar.goalText()->xScale, 1);
}

TEST_F(Widgets, AHopThatIsRestartedOrStoppedNeverLeavesTheGround) {
  auto& button = scene.add<Circle>(10).at(50, 100);
  setJellyBounce(button);
  // The times end at different points of a hop, so each restart meets the button in the air.
  for (const Millis time : {550ms, 790ms, 1000ms, 2090ms}) {
    setBouncyJump(button);
    // A restart first puts the button back on its ground. If it took the current height as the
    // ground, the button would climb with every restart.
    EXPECT_EQ(button.y, 100);
    wait(time);
    // Smaller y is higher up: the button is off the ground, but by no more than 10.
    EXPECT_LT(button.y, 100);
    EXPECT_GE(button.y, 90);
  }
  stopBouncyJump(button);
  const double scale = button.xScale;
  wait(900ms);
  EXPECT_EQ(button.y, 100);
  // The scale goes on changing, so stopping the hop leaves the jelly bounce set above running.
  EXPECT_NE(button.xScale, scale);
}

TEST_F(Widgets, DecoratedButtonsKeepTheirPlaceAndTheirTaps) {
  int taps = 0;
  // Scaled before it is decorated, so that diamond, label and shine have to fit a button that is
  // not at its natural size.
  auto& refill = addButton(scene, gameUi, "btn_on", "btn_off").scaled(1.6).at(150, 60);
  refill.onTap([&] { ++taps; });
  auto& shiny = addShineToButton(renderBtnWithDiamond(refill, "Refill 5"), kLongBtnMask);
  auto& small = addButton(scene, gameUi, "btn_short_on", "btn_short_off").at(370, 60);
  const Box plate = small.contentBounds();
  // The diamond and its label must not widen the button, or its place and touch area would change
  // with the text.
  EXPECT_EQ(renderBtnWithDiamond(small, "1,200").contentBounds(), plate);

  // From here to the shot things are only drawn for the picture; the checks after it concern the
  // refill button and its shine.
  addButton(scene, gameUi, "btn_on", "btn_off").at(150, 120);
  renderFacebookLoginRewardText(scene, i18n, 6, 150).at(150, 120);
  renderBackBtn(scene);
  newOutlineText(scene, "Outlined 寿司", primary(25, GOLDWHITEGRAD).outlined(2, BROWNCOLOR).shadowed()).at(150, 180);
  addUnderline(newOutlineText(scene, "Underlined", secondary(15)).at(370, 180), kWhite);
  addIngredientContainer(scene, "salmon_container").at(100, 250);
  addTableContainer(scene, "salmon_container").at(170, 250);
  addDishPicture(scene, "rice_aburitoro").at(300, 250);
  wait(1800ms);
  shot("controls");

  tap({150, 60});
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(refill.contentBounds().center(), Vec2(150, 60));
  shiny.removeShine();
  // Waits long enough for a shine that was still running to show up again.
  wait(4s);
  EXPECT_FALSE(shows("loading_highlight"));
}

TEST_F(Widgets, ParticleEffectsPlayAndLeaveNothingBehind) {
  auto& group = scene.add<Group>();
  auto& head = scene.add<Circle>(20).at(220, 200);
  ui.particles.renderSmokeParticle(group, {90, 140}, "smokeEmitter1");
  ui.particles.renderSpiralParticle(head, {0, -60});
  ui.particles.renderComboFlare(scene.add<Group>().at(360, 140));
  ui.particles.renderCoinFlocking(group, {0, 0});
  // The second flock has another place than the first, and the emitter found below must stand at
  // this one.
  ui.particles.renderCoinFlocking(group, {480, 140});
  wait(850ms);
  shot("particles");
  // The spiral belongs to the head, so its offset counts from there: (220, 200) and (0, -60) give
  // (220, 140).
  EXPECT_EQ(object("assets/images/game/ui/spiral.png").localToContent(), Vec2(220, 140));
  EXPECT_TRUE(shows("big") || shows("mid") || shows("small"));
  EXPECT_EQ(object("coinFlockEmitter").position(), Vec2(480, 140));
  EXPECT_EQ(objects("assets/images/game/ui/smoke.png").size(), 3u);
  // Stopping by name also takes away the smoke already in the air, without waiting for it to fade.
  ui.particles.stopEmitter("smokeEmitter1");
  EXPECT_FALSE(shows("assets/images/game/ui/smoke.png"));
  wait(5s);
  // The other effects end by themselves and have to remove their images and whatever they put into
  // the group.
  EXPECT_TRUE(shown<Image>().empty());
  EXPECT_TRUE(group.children().empty());
}

TEST_F(Widgets, AMovingBackgroundNeverBaresTheScreen) {
  auto& background = scene.add<MovingBackground>(gameUi["loading_ring"], MovingBackground::Mode::zagged);
  background.start();
  for (int frame = 0; frame < 400; ++frame) {
    step();
    // The tiles are listed afresh in each frame, and the four corners may be covered by different
    // ones.
    const auto tiles = shown<Image>(&background);
    for (const Vec2 corner : {Vec2{0, 0}, {570, 0}, {0, 320}, {570, 320}}) {
      ASSERT_TRUE(std::ranges::any_of(tiles, [&](auto* tile) { return tile->contentBounds().contains(corner); }));
    }
  }
  background.stop();
  const Box stopped = background.contentBounds();
  step();
  EXPECT_EQ(background.contentBounds(), stopped);
}

TEST_F(Widgets, AFlightOfFiftyStepsTakes48FramesAndTurnsAlongItsCurve) {
  auto& diamond = scene.add<Circle>(5);
  int frames = 0;
  std::vector<int> arrivals;
  flyAlong(diamond, {{{0, 0}, {100, 0}, {200, 0}, {200, 100}}}, 50, [&] { arrivals.push_back(frames); });
  // Counting from 1 before the step makes frames the number of the step under way when the
  // callback reads it.
  for (frames = 1; frames < 60; ++frames) step();
  EXPECT_THAT(arrivals, ElementsAre(48));
  // The flight ends at 48 of 50 parts of the curve, not at its last point. At 0.96 the height is
  // 100 * 0.96^3 = 88.5, and x is 199.5. The turn of 84 degrees is that of the line from the point
  // at 0.94 to this one.
  EXPECT_NEAR(diamond.x, 199.5, 0.1);
  EXPECT_NEAR(diamond.y, 88.5, 0.1);
  EXPECT_NEAR(diamond.rotation, 84, 1);
}

TEST_F(Widgets, ACarouselsFocusFollowsTheFingerAndStaysPastTheEnds) {
  auto& carousel = scene.add<Carousel>(Box{0, 0, 570, 320}, 170, 3);
  std::string changes;
  carousel.focused.connect(scene, [&](int card) { changes += "+" + std::to_string(card); });
  carousel.unfocused.connect(scene, [&](int card) { changes += "-" + std::to_string(card); });

  touch(TouchPhase::began, {400, 100});
  // Cards are 170 apart and the finger has moved 85, exactly half, so the first card keeps the
  // focus. One more unit passes the middle and moves it on.
  touch(TouchPhase::moved, {315, 100});
  EXPECT_EQ(changes, "+0");
  touch(TouchPhase::moved, {314, 100});
  EXPECT_EQ(changes, "+0-0+1");
  touch(TouchPhase::ended, {314, 100});
  wait(400ms);
  // On release the content settles on the focused card, one card's distance from the start.
  EXPECT_EQ(carousel.getContentPosition(), -170);

  carousel.slideTo(2);
  wait(450ms);
  // Drags 550 to the left from the last card. The content returns to -340, and no focus signal is
  // sent on the way.
  drag({560, 100}, {10, 100});
  wait(400ms);
  EXPECT_EQ(changes, "+0-0+1-1+2");
  EXPECT_EQ(carousel.getContentPosition(), -340);
}

struct Sliding : Widgets {
  void slide(double distance, Millis time) {
    // The time decides whether the same distance is a flick or a slow drag; the wait lets the page
    // settle before the next one.
    drag({285, 160}, {285 + distance, 160}, time);
    wait(1s);
  }

  // Both are declared before the slider because it renders its first pages while it is being
  // built, and the render function writes to this list.
  std::vector<std::pair<int, int>> built;
  int taps = 0;
  Slider& slider = scene.add<Slider>(SliderOptions{
      .itemCount = 28, .unitPerSlide = 9, .width = 400, .renderFunction = [this](Group& page, int first, int count) {
        built.emplace_back(first, count);
        page.addHitArea({400, 320}, {285, 160});
        auto& card = addButton(page, gameUi, "btn_on", "btn_off");
        card.at(285, 160).onTap([this] { ++taps; });
      }});
};

TEST_F(Sliding, AFlickTurnsOnePageAndASlowDragSnapsToTheNearest) {
  // The page after the current one is built ahead, so two exist before anything is touched.
  EXPECT_THAT(built, ElementsAre(std::pair(0, 9), std::pair(9, 9)));
  const struct {
    double distance;
    Millis time;
    int page;
  } drags[] = {{60, 50ms, 1},  {-150, 1s, 1},  {-250, 1s, 2},  {-60, 50ms, 3},
               {-60, 50ms, 4}, {-60, 50ms, 4}, {280, 100ms, 3}};
  for (const auto& [distance, time, page] : drags) {
    slide(distance, time);
    EXPECT_EQ(slider.currentSlideIndex(), page) << distance;
  }
  // The 28 items make pages of 9, 9, 9 and 1. Each was built once, and turning back did not build
  // one again.
  EXPECT_THAT(built, ElementsAre(std::pair(0, 9), std::pair(9, 9), std::pair(18, 9), std::pair(27, 1)));
  EXPECT_EQ(taps, 0);
  // The drags above began on the card without tapping it, but a movement of 4 still counts as a
  // tap.
  slide(4, 50ms);
  EXPECT_EQ(taps, 1);
}

TEST_F(Sliding, ARefreshStaysOnThePageOrOnTheLastThatIsLeft) {
  slider.slideTo(4);
  wait(1300ms);
  // With 9 to a page, 30 items still fill four pages, 27 fill three, and none leave page 1 without
  // a card. So only two of the three taps meet a button.
  for (const auto& [itemCount, page] : {std::pair(30, 4), {27, 3}, {0, 1}}) {
    slider.refresh(itemCount);
    EXPECT_EQ(slider.currentSlideIndex(), page);
    tap({285, 160});
  }
  EXPECT_EQ(taps, 2);
}

TEST_F(Widgets, ANetworkImageIsDownloadedOnceAndOnlyWhenItIsAPictureWithASafeName) {
  const std::string png = device::readFile("assets/images/game/ui/smoke.png").value();
  const auto showsAfter = [&](const std::string& facebookId, const std::string& answer, bool groupGoes = false) {
    // Captures by copy, since the answer is asked for after this statement and the function stays
    // in the rig when the lambda returns.
    phone.http.fateOf = [=](const device::HttpRequest&) { return device::Fate::answer(200, answer); };
    auto& group = scene.add<Group>();
    // The reference turns empty when the group is removed, so the last line can ask without
    // touching a group that is gone.
    const Ref<Group> frame = group;
    ui.networkImages.showProfilePicture(group, "http://127.0.0.1/picture", facebookId, {5, 5}, {30, 30});
    if (groupGoes) group.remove();
    step();
    phone.settle();
    // A picture 30 wide and high, centred on (5, 5), reaches from -10 to 20. An empty group does
    // not have these bounds.
    return frame && frame->contentBounds() == Box{-10, -10, 20, 20};
  };

  std::vector<std::string> unreadable;
  stage().assets.unreadable.connect(scene, [&](const std::string& file, const std::string& problem) {
    // Keeps only whether a reason was given, since its wording is not the point here.
    unreadable.push_back(std::filesystem::path(file).filename().string() + (problem.empty() ? "" : ": why"));
  });
  EXPECT_FALSE(showsAfter("../outside", png));
  EXPECT_FALSE(showsAfter("1", "<html>"));
  // A spoilt picture is the game's to report, once, and no decoder of its own prints anything.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(showsAfter("2", png.substr(0, 300)));
  EXPECT_FALSE(showsAfter("2", png.substr(0, 300), true));
  EXPECT_FALSE(showsAfter("2", png.substr(0, 40)));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_THAT(unreadable, ElementsAre("2.png: why"));
  EXPECT_TRUE(std::filesystem::is_empty(phone.folders.caches));
  EXPECT_TRUE(showsAfter("1", png));
  // The group is gone before the answer comes, yet the picture is kept: the next call shows it
  // although the server would answer with nothing.
  EXPECT_FALSE(showsAfter("2", png, true));
  EXPECT_TRUE(showsAfter("2", ""));
  // Of eight calls, the one with the unsafe name asks for nothing and the last finds its picture
  // stored, which leaves six requests.
  EXPECT_EQ(phone.http.requests.size(), 6u);
}

}  // namespace
}  // namespace game
