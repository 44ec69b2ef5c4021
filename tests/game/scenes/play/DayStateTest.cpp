// The day's rules on its state alone, without a screen.

#include <gtest/gtest.h>

#include "game/scenes/play/gamePlay/DayState.h"

namespace game {
namespace {

// scoreDish raises the combo first, then adds and returns the points. The first two dishes make 32
// + 64 = 96, short of 150; the third brings 192.
TEST(DayState, ServedDishesScoreByTheComboAndReachTheTarget) {
  DayState state;
  state.subRegion.target = 150;
  state.isUserSushi = true;
  // A dish of 80 coins at a table of four own ingredients scores 32 points for each dish of the combo.
  EXPECT_EQ(scoreDish(state, 80, 4), 32);
  EXPECT_EQ(scoreDish(state, 80, 4), 64);
  EXPECT_EQ(state.combo, 2);
  EXPECT_FALSE(isTargetMet(state));

  // The helper's dish continues the combo, as the third of 32 points each.
  state.isUserSushi = false;
  EXPECT_EQ(scoreDish(state, 80, 4), 96);
  EXPECT_EQ(state.score, 192);
  EXPECT_TRUE(isTargetMet(state));
  EXPECT_EQ(state.treasureParams.ownSushiXp, 96) << "the helper's dish counts for the score alone";
}

// A total of 3 gives three true ticks, the last showing 0, and then false.
TEST(DayState, TheClockShowsNoTimeLeftOnceAndStopsAtTheNextTick) {
  DayClock clock{.totalTime = 3};
  std::vector<int> shown;
  while (clock.tick()) shown.push_back(clock.secondsLeft());
  EXPECT_EQ(shown, (std::vector{2, 1, 0}));
  EXPECT_FALSE(clock.tick());

  // Extending the day takes effect with reset(), which starts again at 3 + 2 and lets a stopped
  // clock tick.
  clock.totalTime += 2;
  clock.reset();
  EXPECT_EQ(clock.secondsLeft(), 5);
  EXPECT_TRUE(clock.tick());
}

// A score equal to the target meets it. Below it a continue is offered, in the tutorial too,
// unless the player gave up.
TEST(DayState, AClosedShopBringsTheBossOffersAContinueOrEndsTheDay) {
  struct Case {
    double score;
    bool isTutMode, normalGameEnd, giveUp;
    Closing closing;
  };
  const Case cases[] = {
      {100, false, false, false, Closing::BossPhase}, {99, false, false, false, Closing::OfferContinue},
      {99, false, false, true, Closing::Result},      {100, false, true, false, Closing::Result},
      {100, true, false, false, Closing::Result},     {99, true, false, false, Closing::OfferContinue},
  };
  for (const Case& given : cases) {
    // One empty record is enough of a menu to allow the boss phase.
    DayState state{.isTutMode = given.isTutMode, .orderSelection = {ItemRecord{}}};
    state.subRegion.target = 100;
    state.score = given.score;
    state.normalGameEnd = given.normalGameEnd;
    state.giveUp = given.giveUp;
    EXPECT_EQ(closingOf(state), given.closing) << given.score << given.isTutMode << given.normalGameEnd;
  }
  DayState menuless;
  menuless.score = menuless.subRegion.target = 100;
  EXPECT_EQ(closingOf(menuless), Closing::Result) << "a day without dishes has no boss";
}

}  // namespace
}  // namespace game
