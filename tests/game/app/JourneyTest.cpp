#include <gmock/gmock.h>

#include "game/db/Queries.h"
#include "game/ui/Ui.h"
#include "support/SavedGame.h"
#include "support/game/Player.h"

namespace game {
namespace {

/// A new player who taps whatever the game asks for, from the doors until the first stage is cleared.
class Journey : public testing::TestWithParam<std::string>, public GameRig {
protected:
  Journey() : GameRig({.edition = GetParam(), .device = GetParam().ends_with(".hd") ? "ipad" : "android"}) {}

  bool firstStageIsCleared() const {
    return getRegion(db(), "region_1_1")->beatBoss && !game().ui.tutorial.canRunTut() &&
           isAt(scene::mainMenuController);
  }
};

TEST_P(Journey, LeadsANewPlayerFromTheDoorsThroughTheTutorialToAClearedFirstStageAndKeepsIt) {
  launchToDoors();
  tap(stage().screen.center());
  Player player(*this, {.pace = 400ms, .seed = 7});

  for (int turn = 0; !firstStageIsCleared(); ++turn) {
    if (!player.answerScreen()) wait(100ms);
    ASSERT_LT(turn, 10'000) << "stuck at " << (scenes().overlay() ? "a dialog" : "a screen") << " with "
                            << testing::PrintToString(texts()) << " and the tutorial at "
                            << game().ui.tutorial.currentKey();
  }
  std::vector<std::string> shown, steps;
  for (const auto& event : phone.analytics.designEvents) {
    if (event.area == "tutorial" && (shown.empty() || shown.back() != event.id)) shown.push_back(event.id);
  }
  for (const TutorialStepPlan& step : tutorialPlan()) steps.push_back("tutorial:" + std::string(step.key));
  // Each step shows only once the one before it is done.
  EXPECT_EQ(shown, steps);

  const auto done = getRegion(db(), "region_1_1");
  const double coins = db().getTotalCoin();
  const int diamonds = db().getTotalDiamond();
  const auto learned = [&] { return db().all<std::string>("SELECT itemId FROM dishes WHERE learned ORDER BY itemId"); };
  const auto drawn = learned();
  EXPECT_GT(done->currentMax, done->target);
  // The tutorial ends with the dish that its draw brought.
  EXPECT_THAT(drawn, testing::SizeIs(1));

  quit();
  launchToDoors();
  tap(stage().screen.center());
  ASSERT_TRUE(waitUntil([&] { return isAt(scene::mainMenuController) && !scenes().overlay(); }, 30s));
  EXPECT_FALSE(game().ui.tutorial.canRunTut());
  EXPECT_TRUE(getRegion(db(), "region_1_1")->beatBoss);
  EXPECT_EQ(getRegion(db(), "region_1_1")->currentMax, done->currentMax);
  EXPECT_EQ(learned(), drawn);
  EXPECT_EQ(db().getTotalDiamond(), diamonds);
  EXPECT_EQ(db().getTotalCoin(), coins);
  EXPECT_THAT(journalOf(db()), testing::IsEmpty());
}

// The journey of each edition, and of the tablet build.
INSTANTIATE_TEST_SUITE_P(Editions, Journey, testing::Values("world", "japan", "korea", "taiwan", "china", "world.hd"));

}  // namespace
}  // namespace game
