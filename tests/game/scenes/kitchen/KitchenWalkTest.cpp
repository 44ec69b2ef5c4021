/*
 * Drives the store, the fridge and the capsule machine on a ShopRig that already stands at the
 * hub. Each test first puts dishes, stock or balances into the game's database, then moves through
 * the screens with step functions that take the rig as their first argument, and reads the
 * database again to see what the taps did. The press used here is such a step function and gives a
 * result to assert on, unlike ShopRig::press, which returns nothing.
 */
#include "ShopRig.h"
#include "game/rules/Scoring.h"
#include "support/game/KitchenSteps.h"

// A player walks the kitchen's screens from the hub, by taps and drags alone, also to the far end of a long list.

namespace game {
namespace {

std::vector<std::string> dishIds(GameRig& rig, int count) {
  // Ordering by rowid makes front() the earliest row and back() the latest of those fetched.
  return rig.db().all<std::string>("SELECT itemId FROM dishes ORDER BY rowid LIMIT ?", count);
}

TEST(KitchenWalk, LevelsUpAndSpeedsUpEveryDishOfALongList) {
  ShopRig rig;
  const auto dishes = dishIds(rig, 40);
  for (const std::string& dishId : dishes) startLearning(rig, dishId);
  setBalance(rig, Currency::Diamond, 1000);
  openStore(rig);
  for (const std::string& dishId : {dishes.back(), dishes.front(), dishes[20]}) speedUp(rig, dishId);
  rig.wait(4s);
  for (const std::string& dishId : {dishes.back(), dishes.front(), dishes[20]}) {
    EXPECT_TRUE(getItem(rig.db(), dishId)->learned) << dishId;
  }

  setBalance(rig, Currency::Coin, 1e6);
  rig.tapObject("btn_side_complete");
  rig.wait(500ms);
  levelUp(rig, dishes.back());
  levelUp(rig, dishes.front());
  EXPECT_EQ(getItem(rig.db(), dishes.back())->curLevel, 2);
  EXPECT_EQ(getItem(rig.db(), dishes.front())->curLevel, 2);
  leaveFor(rig, scene::mainMenuController);
}

TEST(KitchenWalk, SellsAndSwitchesOnTheFridgesLastPage) {
  ShopRig rig;
  fillFridge(rig, 20);
  // A snapshot from before the taps: its indexes and ids stay valid while the fridge shrinks.
  const auto stock = getAllIngredients(rig.db());
  openStore(rig);
  openFridge(rig);
  const std::string& last = stock.back().itemId;
  tapInUseSwitch(rig, last);
  EXPECT_TRUE(getItem(rig.db(), last)->inUse);
  tapInUseSwitch(rig, stock.front().itemId);
  EXPECT_FALSE(getItem(rig.db(), stock.front().itemId)->inUse);

  const double coins = rig.db().getTotalCoin();
  sellFromFridge(rig, stock[10].itemId);
  EXPECT_EQ(getItem(rig.db(), stock[10].itemId)->quantity, 0);
  EXPECT_GT(rig.db().getTotalCoin(), coins);
  sellFromFridge(rig, stock[1].itemId);
  // A sold ingredient keeps its row, with quantity 0, but getAllIngredients no longer lists it, so
  // two sales make the list two shorter.
  EXPECT_EQ(getAllIngredients(rig.db()).size(), stock.size() - 2);
  leaveFor(rig, scene::storeController);
}

TEST(KitchenWalk, DrawsFromTheHubAndBuysTheMissingDiamonds) {
  ShopRig rig;
  setBalance(rig, Currency::Diamond, 0);
  openCapsuleMachine(rig);
  ASSERT_EQ(drawOnce(rig, "diamondBtn"), DrawOutcome::outOfDiamonds);
  buyDiamondsWhenShort(rig, "tamberlo.diamond60");
  EXPECT_EQ(rig.db().getTotalDiamond(), 60);
  ASSERT_TRUE(rig.isAt(scene::gachaController));
  EXPECT_EQ(drawOnce(rig, "diamondBtn"), DrawOutcome::drawn);
  // The refused draw cost nothing and this one costs a diamond: 0 + 60 - 1 = 59.
  EXPECT_EQ(rig.db().getTotalDiamond(), 59);
  leaveFor(rig, scene::mainMenuController);
}

TEST(KitchenWalk, SellsFromAFullFridgeAndComesBackToTheMachine) {
  ShopRig rig;
  fillFridge(rig, 10);
  setBalance(rig, Currency::PalPoint, 5);
  openCapsuleMachine(rig);
  ASSERT_EQ(drawOnce(rig, "palPointBtn"), DrawOutcome::fridgeFull);
  ASSERT_TRUE(press(rig, "sellBtn"));
  ASSERT_TRUE(rig.waitUntil([&] { return rig.isAt(scene::fridgeController); }));
  rig.wait(1s);
  EXPECT_TRUE(rig.shows("deleteBtn"));
  sellFromFridge(rig, getAllIngredients(rig.db()).back().itemId);
  // Ten ingredients fill the fridge, so one sale is enough to make the next draw possible.
  EXPECT_EQ(getAllIngredients(rig.db()).size(), 9u);
  leaveFor(rig, scene::gachaController);
  EXPECT_EQ(drawOnce(rig, "palPointBtn"), DrawOutcome::drawn);
}

}  // namespace
}  // namespace game
