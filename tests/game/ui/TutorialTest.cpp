/*
 * Drives the tutorial through a rig that lays two circles, rice and clock, on the empty screen and
 * registers them as what steps point at. A step has to be the next one before it shows, so tests
 * first call skipTo, then registerTouchRegion, then showTut, and judge the outcome returned, the
 * objects admitted and the places of arrow, narrator and bubble. Time moves only through step and
 * wait. The last test walks the whole plan in two languages with a rig for each.
 */
#include <gmock/gmock.h>

#include "engine/text/TextBlock.h"
#include "game/ui/UiRig.h"
#include "support/game/TutorialSteps.h"

namespace game {
namespace {

using testing::ElementsAre;
using Outcome = Tutorial::Outcome;
using enum TutorialStyle;

struct TutorialRig : UiRig {
  using UiRig::UiRig;

  /// Switches the tutorial on with that step the next to show.
  void skipTo(std::string_view key) { skipTutorialTo(tutorial, key); }

  // The base is built before these members, so ui and scene already exist when the references are
  // bound. The scene holds both circles; the rig only refers to them.
  Tutorial& tutorial = ui.tutorial;
  Circle& rice = scene.add<Circle>(20).at(400, 220);
  Circle& clock = scene.add<Circle>(20).at(60, 30);
};

// A new one is built for each test, so no step shown or saved in one test reaches the next.
struct Tutoring : testing::Test, TutorialRig {};

TEST_F(Tutoring, WhileItIsOffEverythingIsAllowedAndNothingShows) {
  int calls = 0;
  // A known step is ignored while the tutorial is off, and its callback is not run.
  EXPECT_EQ(tutorial.showTut("welcometotamberlo", narrator, {}, scene, [&] { ++calls; }), Outcome::ignored);
  // While it is off, a known step counts as ran though it never showed, so code waiting for that
  // step is not held up.
  EXPECT_TRUE(tutorial.isActive(rice) && tutorial.isTutorialRan("taprice"));
  EXPECT_TRUE(phone.analytics.designEvents.empty());
  EXPECT_EQ(calls, 0);

  // An unknown key does run its callback, so the caller goes on, yet the key does not count as
  // ran.
  tutorial.showTut("nosuchstep", narrator, {}, scene, [&] { ++calls; });
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(tutorial.isTutorialRan("nosuchstep"));
}

TEST_F(Tutoring, StepsShowAndCompleteOnlyInOrderAndAdmitOnlyTheirOwnObjects) {
  skipTo("taprice");
  tutorial.registerTouchRegion("taprice", rice);
  // Regions registered under one key add up: the rice from the first call and the clock from this
  // one are both admitted once the step shows.
  tutorial.registerTouchRegion("taprice", {}, clock);
  // Registering is not enough to admit an object; its step has to be showing.
  EXPECT_FALSE(tutorial.isActive(rice));
  EXPECT_EQ(tutorial.showTut("taptamago", target), Outcome::ignored);
  // Completing a step that has not been shown has no effect.
  tutorial.setCompletedTutorial("taprice");
  EXPECT_FALSE(tutorial.isTutorialRan("taprice"));

  EXPECT_EQ(tutorial.showTut("taprice", target), Outcome::drawn);
  EXPECT_EQ(phone.analytics.designEvents.back(), (device::DesignEvent{"tutorial:taprice", "tutorial", 1}));
  EXPECT_TRUE(tutorial.isActive(rice) && tutorial.isActive(clock) && !tutorial.isActive(scene));
  tutorial.setCompletedTutorial("taprice");
  // This step is next but has not shown, so completing it does nothing. That it can still answer
  // noTarget below, rather than ignored, confirms it.
  tutorial.setCompletedTutorial("taptamago");
  EXPECT_EQ(tutorial.showTut("taprice", target), Outcome::ignored);
  tutorial.saveCompletedTutorials();
  EXPECT_THAT(reopened().dbSettings.ranTut, ElementsAre(1, 2, 3, 4, 5));

  tutorial.registerTouchRegion("taptamago", clock);
  // With its one registered object gone the step has nothing to point at, which is told apart from
  // a step out of turn.
  clock.remove();
  EXPECT_EQ(tutorial.showTut("taptamago", target), Outcome::noTarget);
  EXPECT_FALSE(tutorial.isActive(rice));

  // Past the last step nothing is held back: the rice is active again without being registered for
  // a step that shows.
  skipTo("the end");
  EXPECT_TRUE(tutorial.canRunTut() && tutorial.isActive(rice));
}

// A button in a column beside the screen's side, one with a number over it in the middle, and a drag between them.
TEST_F(Tutoring, ArrowsPointAtATargetWithoutHidingItOrWhatStandsAroundIt) {
  // Points of the arrow's own turned footprint, and the tip of its head, which it points down with until turned.
  const auto clear = [](const DisplayObject& arrow, const DisplayObject& other) {
    // Tries 9 by 9 points spread over the arrow's untransformed box and maps each with toContent.
    // The upright bounds of a turned arrow would cover corners that the arrow itself leaves free.
    const engine::Box box = arrow.localBounds(), keepOut = other.contentBounds();
    for (int i = 0; i <= 8; ++i) {
      for (int j = 0; j <= 8; ++j) {
        const Vec2 point{box.left + box.width() * i / 8, box.top + box.height() * j / 8};
        if (keepOut.contains(arrow.toContent()(point))) return false;
      }
    }
    return true;
  };
  // Clamping the tip to the box gives the nearest point of the target, and the distance to it must
  // be under 16. For a box ending at (325, 160), a tip at (331, 168) is 6 and 8 away, so 10. A tip
  // inside the box gives 0, which is why clear is checked as well.
  const auto nearTo = [](const DisplayObject& arrow, const DisplayObject& target) {
    const Vec2 tip = arrow.toContent()(Vec2{0, arrow.localBounds().bottom});
    const engine::Box box = target.contentBounds();
    return std::hypot(tip.x - std::clamp(tip.x, box.left, box.right), tip.y - std::clamp(tip.y, box.top, box.bottom)) <
           16;
  };
  auto& above = scene.add<Circle>(25).at(40, 60);
  auto& middle = scene.add<Circle>(25).at(40, 120);
  auto& below = scene.add<Circle>(25).at(40, 180);
  auto& stage = scene.add<Circle>(40).at(285, 120);
  auto& number = scene.add<Rectangle>(Vec2{20, 20}).at(285, 62);
  skipTo("taprice");
  for (const auto& [target, neighbours] :
       {std::pair<Circle*, std::vector<const DisplayObject*>>{&middle, {&above, &below}}, {&stage, {&number}}}) {
    tutorial.registerTouchRegion("taprice", *target);
    // The style is written out in full because the loop's own target hides the enumerator of that
    // name.
    tutorial.showTut("taprice", TutorialStyle::target, {.destroyPrevLayer = true});
    // The arrow moves, so it is looked up and checked in each of sixty frames rather than once.
    // The x printed on failure, 40 or 285, tells the two cases apart.
    for (int frames = 0; frames < 60; ++frames, step()) {
      const DisplayObject& arrow = object("tutorialArrow");
      ASSERT_TRUE(clear(arrow, *target) && nearTo(arrow, *target)) << target->x;
      for (const DisplayObject* neighbour : neighbours) ASSERT_TRUE(clear(arrow, *neighbour)) << target->x;
    }
  }

  // The first object is the one dragged and the second is where it goes: the arrow is at the clock
  // after 1300 ms and back on the rice after 2100 ms.
  tutorial.registerTouchRegion("taprice", rice, clock);
  tutorial.showTut("taprice", dragWithNarrator, {.destroyPrevLayer = true});
  wait(1300ms);
  EXPECT_TRUE(clear(object("tutorialArrow"), clock) && nearTo(object("tutorialArrow"), clock));
  EXPECT_EQ(tutorial.view().narrator()->x, 70);
  wait(800ms);
  // Back at the start, on what is dragged.
  EXPECT_TRUE(rice.contentBounds().contains(object("tutorialArrow").contentBounds().center()));
}

TEST_F(Tutoring, ABubbleCallsBackOnceHoweverOftenItIsTapped) {
  const struct {
    TutorialStyle style;
    bool removeSensei, callsAtOnce, bubbleStays;
  } cases[] = {{narrator, false, false, false}, {narrator, true, true, false}, {explain, false, true, true}};
  for (const auto& each : cases) {
    int calls = 0;
    // Makes the step the next one again, since the case before has already shown it.
    skipTo("guidetobechef");
    tutorial.showTut("guidetobechef", each.style, {.removeSensei = each.removeSensei}, scene, [&] { ++calls; });
    wait(800ms);
    // The place is taken before the first tap, so that the second lands on the same spot even if
    // the bubble is leaving.
    const Vec2 bubble = object("tutorialBubble").contentBounds().center();
    tap(bubble);
    tap(bubble);
    // The flag compares as 0 or 1. When the narrator stays and the bubble goes, the callback comes
    // only during the wait that follows.
    EXPECT_EQ(calls, each.callsAtOnce);
    wait(600ms);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(shows("tutorialBubble"), each.bubbleStays);
    EXPECT_EQ(shown<Narrator>().size(), !each.removeSensei);
  }
}

TEST_F(Tutoring, NeitherNarratorNorBubbleHidesWhatIsPointedAt) {
  skipTo("checkoutsushiinstore");
  tutorial.registerTouchRegion("checkoutsushiinstore", rice);
  // The first place is 36 from the right and lower edges of the 570 by 320 screen, the second low
  // in its middle.
  for (const Vec2 place : {Vec2{534, 284}, {270, 250}}) {
    tutorial.hideSensei();
    tutorial.showTut("checkoutsushiinstore", narrator);
    wait(800ms);
    // The rice moves while narrator and bubble already stand, so the next showTut has to place
    // them by where it is now.
    rice.at(place);
    tutorial.showTut("checkoutsushiinstore", target, {.destroyPrevLayer = true, .showNarrator = true});
    wait(800ms);
    EXPECT_FALSE(tutorial.view().narrator()->contentBounds().contains(place));
    EXPECT_FALSE(tutorial.view().bubble()->contentBounds().contains(place));
    EXPECT_TRUE(holds(*tutorial.view().bubble()));
  }
  shot("tutorial-lifted");
}

TEST_F(Tutoring, DerozidSpeaksForASenseiWithoutAFigure) {
  // The comparison yields 1 for one row and 0 for the others, so a single statement also clears
  // whichever sensei was in use.
  db.run("UPDATE senseiTable SET inUse = (itemId = 'sensei_3')");
  skipTo("guidetobechef");
  tutorial.showTut("guidetobechef", narrator);
  wait(300ms);
  EXPECT_TRUE(shows("body"));
}

TEST(TutorialTexts, EveryStepStaysLegibleInsideItsBubbleAndOnTheScreen) {
  // Steps not listed here are shown in the narrator style and leave no picture.
  const std::map<std::string, TutorialStyle> pictured{{"makehosomaki", narrator},
                                                      {"explaincombobar1", explain},
                                                      {"opsthrowaway", dragWithNarrator},
                                                      {"usehelpertoearnpalpoint", target}};
  for (const auto& [language, width] : {std::pair("en", 480.0), {"ja", 570.0}}) {
    TutorialRig rig({width, 320}, language);
    rig.tutorial.resetTutorial(true);
    for (const TutorialStepPlan& step : tutorialPlan()) {
      const std::string key(step.key);
      const TutorialStyle style = pictured.contains(key) ? pictured.at(key) : narrator;
      rig.tutorial.hideSensei();
      rig.tutorial.registerTouchRegion(step.key, style == explain ? rig.clock : rig.rice, rig.clock);
      rig.tutorial.showTut(step.key, style, {.destroyPrevLayer = true, .showNarrator = true});
      // Steps show only in order, so each must be completed before the next turn of the loop. The
      // bubble is still there to be measured after that.
      rig.tutorial.setCompletedTutorial(step.key);
      rig.wait(750ms);
      if (pictured.contains(key)) rig.shot("tutorial-" + key);

      const Group& bubble = *rig.tutorial.view().bubble();
      EXPECT_TRUE(rig.holds(bubble)) << step.key;
      // Equal bounds mean that nothing in the bubble, its text included, reaches beyond the text
      // box.
      EXPECT_EQ(bubble.contentBounds(), rig.object("textbox_small").contentBounds()) << step.key;
      const Text& message = *rig.shown<Text>(&bubble).back();
      EXPECT_THAT(message.text(), testing::Not(testing::HasSubstr("%s")));
      EXPECT_GE(message.block().fontSize(), 14) << step.key;
    }
  }
}

}  // namespace
}  // namespace game
