/*
 * Plays touches, wheel turns and keys into small scenes and checks which objects answer. Handlers
 * add letters to the shared log, so its text shows both who answered and in which order. Handlers
 * return true to consume an event and false to pass it on.
 */
#include <gmock/gmock.h>

#include "engine/assets/TextureSource.h"
#include "engine/widgets/RadioSwitch.h"
#include "engine/widgets/TableView.h"
#include "engine/widgets/TextField.h"
#include "support/engine/StageRig.h"

namespace engine {
namespace {

struct Touches : testing::Test, StageRig {
  Group& root = stage().scenes();
  std::string log;

  Rectangle& addPad(Group& parent, char letter, bool consumes) {
    // Every pad covers 50 to 150 both ways at first, so pads lie over each other and a later one
    // is in front.
    auto& pad = parent.add<Rectangle>(Vec2{100, 100}).at(100, 100);
    pad.onTapAt([=, this](Vec2) { return log += letter, consumes; });
    return pad;
  }

  Button& addButton(Group& parent) {
    auto& button = parent.add<Button>(picture("up"), picture("down"));
    button.onTap([this] { log += 'B'; });
    return button;
  }

  static Frame picture(std::string name) { return {std::move(name), std::make_shared<Blank>(), {80, 40}}; }

  struct Blank : TextureSource {
    // One pixel at any density is enough, as these tests look only at names and sizes.
    Bitmap pixels(double) const override { return {1, 1}; }
  };
};

TEST_F(Touches, ATapGoesFrontToBackAndUpTheTreeUntilItIsConsumed) {
  addPad(root, 'a', true);
  addPad(root, 'b', true);
  auto& group = root.add<Group>();
  group.onTapAt([this](Vec2) { return log += 'g', false; });
  addPad(group, 'c', false);
  addPad(root, 'd', false).hidden().isHitTestable = true;
  addPad(root, 'e', true).hidden();
  addPad(root, 'f', true).withAlpha(0);
  addPad(root.add<Group>().hidden(), 'h', true);
  addPad(root, 'i', true).rotated(45);
  addPad(root, 'j', true).scaled(0);
  // From the front: j has no size, i is turned so that its corner misses the point, h, f and e are
  // not seen. d is hidden but may be hit, then c and its group g pass the tap on, and b consumes
  // it before a.
  tap({145, 145});
  EXPECT_EQ(log, "dcgb");
}

TEST_F(Touches, NeitherADragNorWhatAppearsUnderTheFingerIsTapped) {
  auto& pad = addPad(root, 'a', true);
  drag({100, 100}, {120, 100});
  pad.onTouch([this](const Touch& touch) {
    if (touch.phase == TouchPhase::began) addPad(root, 'b', true);
    return true;
  });
  tap({100, 100});
  EXPECT_EQ(log, "");
}

TEST_F(Touches, TheFocusKeepsATouchAndAnObjectMayRemoveItselfWhileTouched) {
  auto& pad = addPad(root, 'a', true);
  pad.onTouch([&](const Touch& touch) {
    pad.takeFocus();
    log += std::to_string(static_cast<int>(touch.phase));
    // The pad goes in the middle of its own handler, so the later tap finds nothing.
    if (touch.isOver()) pad.remove();
    return true;
  });
  // Two frames of moving give one began, two moves and one end, all sent to the pad although the
  // finger leaves it.
  drag({100, 100}, {400, 300}, 2 * Stage::kFrame);
  tap({100, 100});
  EXPECT_EQ(log, "0112");
}

TEST_F(Touches, AButtonLooksPressedAndAnswersOnlyAReleaseInsideIt) {
  addPad(root, 'a', true).sized(600, 100);
  auto& button = addButton(root).at(100, 100);
  touch(TouchPhase::began, {70, 100});
  EXPECT_TRUE(shows("down"));
  touch(TouchPhase::moved, {300, 100});
  EXPECT_TRUE(shows("up"));
  // The release lies outside the button but on the wide pad behind it, which must not answer
  // either.
  touch(TouchPhase::ended, {300, 100});
  EXPECT_EQ(log, "");
  drag({70, 100}, {130, 100});
  button.setEnabled(false);
  tap(button);
  EXPECT_EQ(log, "Ba");
}

TEST_F(Touches, ATouchEndsOnceEvenIfItsEndCancelsIt) {
  addPad(root, 'a', true).onTouch([this](const Touch& touch) {
    // Cancelling calls this handler again, and the second cancelTouch() must then do nothing.
    if (touch.phase != TouchPhase::began) log += 'x', stage().input.cancelTouch();
    return true;
  });
  drag({100, 100}, {120, 100});
  EXPECT_EQ(log, "xx");  // the first move, and the cancelling
}

TEST_F(Touches, RadioSwitchesOfOneParentExcludeEachOther) {
  auto& first = root.add<RadioSwitch>(picture("on"), picture("off"), true).at(100, 100);
  auto& second = root.add<RadioSwitch>(picture("on"), picture("off")).at(200, 100);
  tap(second);
  EXPECT_FALSE(first.isOn());
  EXPECT_EQ(&object("on"), &second.image());
}

TEST_F(Touches, AScrollViewTakesADragFromAButtonSnapsToPagesAndClipsTouches) {
  auto& view = root.add<ScrollView>(
      ScrollOptions{.box = {100, 50, 500, 150}, .axis = Axis::horizontal, .scrollLength = 510, .pageLength = 170});
  auto& button = addButton(view.content()).at(300, 50);
  const auto dragBy = [&](double distance) {
    drag({400, 100}, {400 + distance, 100}, 1s);
    wait(1s);
    return view.getContentPosition();
  };
  tap(button);
  // Pages are 170 long, so a drag of 110 goes past the half, 85, and on to the next page. The 80
  // below falls short and goes back.
  EXPECT_EQ(dragBy(-110), -170);
  EXPECT_EQ(log, "B");
  EXPECT_EQ(dragBy(-80), -170);
  EXPECT_EQ(dragBy(-380), -340);
  // The button now lies left of the view's box and cannot be hit.
  tap(button);
  EXPECT_EQ(log, "B");

  stage().input.wheel({400, 100}, 1);
  wait(1s);
  view.setLocked(true);
  EXPECT_EQ(dragBy(150), -170);
}

TEST_F(Touches, ATableDrawsRowsAsAFlingBringsThemIntoViewAndStopsAtItsEnd) {
  int drawn = 0;
  // Rows must be drawn in order and once each.
  auto& table = root.add<TableView>(Box{0, 0, 300, 200}, 12, 50, [&](Group&, int index) { EXPECT_EQ(index, drawn++); });
  EXPECT_LT(drawn, 7);
  drag({100, 190}, {100, 40}, 50ms);
  wait(1s);
  // Twelve rows of 50 make 600, and the view shows 200 of them.
  EXPECT_EQ(table.getContentPosition(), -400);
  EXPECT_EQ(drawn, 12);
}

TEST_F(Touches, AFieldTakesTypingPastingAndKeysByWholeCharacters) {
  auto& field = root.add<TextField>(Vec2{100, 30}, TextStyle{}, 5);
  field.submitted.connect(root, [&] { log = field.text(); });
  stage().input.press(Key::backspace);
  stage().input.type("a\nb");
  // Only three of these four characters fit into the limit of five after "ab"; backspace then
  // takes the last one whole.
  stage().input.type("すしです");
  stage().input.press(Key::backspace);
  stage().input.press(Key::enter);
  EXPECT_EQ(log, "abすし");
}

}  // namespace
}  // namespace engine
