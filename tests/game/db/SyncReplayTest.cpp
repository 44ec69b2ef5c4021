/*
 * Exercises the journal of unsent changes, and what happens when a user record or new level data
 * is laid over a saved game. The tests make changes through the ledger functions, fold the journal
 * with getAllOperations, and check the sums and the rows that remain. The lastRowId of a fold
 * tells how far the journal may be cleared afterwards.
 */
#include <gmock/gmock.h>

#include "game/db/Ledger.h"
#include "game/db/SyncReplay.h"
#include "support/SavedGame.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::Pair;

struct SyncReplayTest : testing::Test, SavedGame {};

TEST_F(SyncReplayTest, TheJournalFoldsIntoSumsBesideWhatThePlayerHas) {
  learnDish(db, "nigiri_1");
  setStock(db, "ingredient_3", 4);
  earn(db, Currency::Coin, 0.25);
  earn(db, Currency::Coin, 10);
  earnXp(db, 1200.7);
  changeStock(db, "ingredient_3", -1);
  registerNewSushi(db, item("nigiri_2"));
  registerOperation(db, "unknown", 7);
  registerStageResult(db, {.regionId = "region_1_1", .newXp = 600, .helperId = "pal"});
  registerCountryUnlock(db, "region_2");

  // The coin entries add up to 0.25 + 10 = 10.25, and 1200.7 points come out as the whole number
  // 1200. ownedIngredient holds the present stock, 4 - 1 = 3, beside the change of -1; setStock
  // adds nothing to usedQuantity.
  const ChangeSet changes = getAllOperations(db);
  EXPECT_EQ(changes.earnedCoin, 10.25);
  EXPECT_EQ(changes.userXp, 1200);
  EXPECT_THAT(changes.usedQuantity, ElementsAre(Pair("ingredient_3", -1)));
  EXPECT_THAT(changes.newSushi, ElementsAre("shrimp"));
  EXPECT_THAT(changes.lists.ownedIngredient, ElementsAre(OwnedIngredient{"ingredient_3", 3, true}));
  EXPECT_THAT(changes.lists.sushiLevel, ElementsAre(SushiLevel{"egg", 1}));
  EXPECT_EQ(changes.lists.ownedDeco.size(), 4);

  // Earned after the fold, so its row lies beyond lastRowId and must outlive the deletion. The two
  // older region rows stay as well, while "unknown" goes.
  earn(db, Currency::Diamond, 1);
  deleteUserOperations(db, changes.lastRowId);
  EXPECT_THAT(journalOf(db),
              ElementsAre(R"(region_1_1 {"beatBoss":true,"helperId":"pal","newXp":600.0})",
                          R"(region_2 [{"beatBoss":true,"newXp":1.0,"regionId":"region_2"}])", "diamond 1"));
}

TEST_F(SyncReplayTest, OnlySomeChangesAreWorthSending) {
  // A sum of zero counts differently by kind: diamonds of -2 and 2 cancel out and are not worth
  // sending, an ingredient at -1 and 1 still is.
  const struct {
    std::vector<std::pair<std::string, std::string>> rows;
    bool worthSending;
  } cases[] = {
      {{{"palPoint", "5"}, {"userXp", "1200"}, {"addFridge", "3"}, {"egg", "new"}}, false},
      {{{"diamond", "-2"}, {"diamond", "2"}}, false},
      {{{"ingredient_3", "-1"}, {"ingredient_3", "1"}}, true},
      {{{"trainingComplete", "true"}}, true},
      {{{"diamond", "-1"}}, true},
      {{{"coin", "0.5"}}, true},
  };
  for (const auto& [rows, worthSending] : cases) {
    // Without this, the entries of one case would be folded into the next.
    db.run("DELETE FROM parseCacheTable");
    for (const auto& [key, value] : rows) registerOperation(db, key, value);
    EXPECT_EQ(getAllOperations(db).isWorthSending(), worthSending) << rows[0].first;
  }
}

TEST_F(SyncReplayTest, NewGameDataLeavesTheProgressAlone) {
  db.run("UPDATE regionTable SET currentMax = 900, beatBoss = 1, beatSpecialBoss = 1, isTreasureCollected = 2");
  db.run("UPDATE itemTable SET unlocked = 1, curLevel = 3, completionTime = 77 WHERE itemId = 'nigiri_1'");
  EXPECT_EQ(item("nigiri_1").price, 25.5);

  levelData.location[2].target = 700;
  // The new list leaves out nigiri_2, which must still be found at the end. Prices are converted
  // by type: 300 becomes 30 for the nigiri, while 250 stays 250 for the drink.
  levelData.sushi = {levelData.sushi[0], {.objectId = "tea", .itemId = "drink_1", .type = "drink", .price = 250}};
  levelData.sushi[0].price = 300;
  storeLevelData(db, levelData, levelDesign);

  const RegionRecord stage = getRegion(db, "region_1_1").value();
  EXPECT_EQ(std::tie(stage.target, stage.currentMax, stage.beatBoss, stage.beatSpecialBoss, stage.isTreasureCollected),
            std::tuple(700, 900, true, true, 2));
  const ItemRecord dish = item("nigiri_1");
  EXPECT_EQ(std::tie(dish.price, dish.unlocked, dish.curLevel, dish.completionTime), std::tuple(30, true, 3, 77));
  EXPECT_EQ(item("drink_1").price, 250);
  EXPECT_TRUE(getItem(db, "nigiri_2"));
}

TEST_F(SyncReplayTest, TheUserRecordReplacesOnlyWhatItCarries) {
  learnDish(db, "nigiri_1");
  setStock(db, "ingredient_3", 9);

  // A member left out of the record means no change, so the 5 diamonds and 9 pieces stay. A dish
  // missing from the learned list is locked again but remains learned.
  replaceData(db, {.coin = 5.5, .learnedSushi = {{"shrimp"}}, .dailyRewards = {1, 7}});
  EXPECT_EQ(db.getTotalCoin(), 5.5);
  EXPECT_EQ(db.getTotalDiamond(), 5);
  EXPECT_TRUE(item("nigiri_2").unlocked && !item("nigiri_1").unlocked && item("nigiri_1").learned);
  EXPECT_EQ(item("ingredient_3").quantity, 9);
  EXPECT_TRUE(getDecoration(db, "decoration_111_1")->inUse);
  EXPECT_THAT(db.all<std::string>("SELECT rowid FROM dailyRewardTable WHERE claimed ORDER BY rowid"),
              ElementsAre("1", "7"));

  // An empty list differs from a missing one: ownedDeco is given without entries, so no decoration
  // stays owned.
  replaceData(db, {.sushiLevel = std::vector{SushiLevel{"shrimp", 4}},
                   .ownedIngredient = std::vector{OwnedIngredient{"ingredient_12", 30, true}},
                   .ownedDeco = std::vector<OwnedDeco>()});
  const ChangeSet owned = getAllOperations(db);
  EXPECT_THAT(owned.lists.sushiLevel, ElementsAre(SushiLevel{"shrimp", 4}));
  EXPECT_THAT(owned.lists.ownedIngredient, ElementsAre(OwnedIngredient{"ingredient_12", 30, true}));
  EXPECT_THAT(owned.lists.ownedDeco, testing::IsEmpty());
}

TEST_F(SyncReplayTest, AnIngredientFirstObtainedSinceTheLastPushStaysInUse) {
  changeStock(db, "ingredient_3", 30);
  setStock(db, "ingredient_3", 30);
  const ChangeSet pushed = getAllOperations(db);
  deleteUserOperations(db, pushed.lastRowId);

  // The journal is cleared and the record's list is empty, so the 30 pieces can come back only
  // from the pushed changes.
  restoreProgress(db, {.ownedIngredient = std::vector<OwnedIngredient>()}, pushed);
  EXPECT_EQ(getOwnedIngredients(db), pushed.lists.ownedIngredient);
}

}  // namespace
}  // namespace game
