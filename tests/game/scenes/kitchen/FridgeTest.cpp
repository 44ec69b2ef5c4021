/*
 * Tests the fridge scene: switching ingredients on and off, selling them, adding slots and, in the
 * japan edition, refilling them. FridgeRig fills the fridge and keeps a list of its ingredients,
 * so that tests can name a card by its index and gestures can be aimed at it. Several tests
 * restart the game with launchToHub() to see whether a change was saved and reached the backend.
 * Double taps check that a payment or a sale happens once.
 */
#include "ShopRig.h"
#include "game/rules/Format.h"
#include "game/scenes/SceneParams.h"

namespace game {
namespace {

using engine::TouchPhase;
using testing::ElementsAre;

// The records in stock are a snapshot from the constructor. Their order gives the card indexes,
// but quantities and switches go stale, which is why isInUse() asks the database again. A test
// that adds a kind has to reload the list.
struct FridgeRig : ShopRig {
  explicit FridgeRig(int kinds, RigOptions options = {}) : ShopRig(std::move(options)) {
    fillFridge(*this, kinds);
    stock = getAllIngredients(db());
  }

  void enter() {
    open(scene::fridgeController);
    wait(1s);
  }

  Vec2 onCard(int index, Vec2 offset = {}) const { return object(stock[index].itemId).localToContent(offset); }
  // The offset is in the card's own coordinates and lands on its switch, away from the centre that
  // press() and hold() aim at.
  void tapSwitch(int index) { tap(onCard(index, {50, 20})); }
  bool isInUse(int index) const { return getItem(db(), stock[index].itemId)->inUse; }

  void hold(int index, Millis time, Vec2 drift = {}) {
    const Vec2 spot = onCard(index);
    touch(TouchPhase::began, spot);
    // The finger drifts before the wait, so the whole hold counts as moved.
    touch(TouchPhase::moved, spot + drift);
    wait(time);
    touch(TouchPhase::ended, spot + drift);
    wait(500ms);
  }

  void turnPage() {
    drag({400, 90}, {250, 90}, 100ms);
    wait(1s);
  }

  std::vector<ItemRecord> stock;
};

TEST(Fridge, KeepsBetweenOneAndTwelveIngredientsInUse) {
  FridgeRig rig(13);
  rig.enter();
  // The first three kinds start in use. Two can be switched off, and the third is refused because
  // it would leave none.
  for (const int index : {0, 1, 2}) rig.tapSwitch(index);
  EXPECT_THAT(rig.toasts(), ElementsAre(rig.text("minimum1ingredient")));
  EXPECT_TRUE(!rig.isInUse(0) && !rig.isInUse(1) && rig.isInUse(2));
  EXPECT_EQ(rig.objects("activate").size(), 1u);
  rig.wait(3s);

  // Index 2 is still on, so these eight make nine. On the next page 9, 10 and 11 bring the count
  // to twelve, and 12 is refused.
  for (const int index : {0, 1, 3, 4, 5, 6, 7, 8}) rig.tapSwitch(index);
  rig.turnPage();
  for (const int index : {9, 10, 11, 12}) rig.tapSwitch(index);
  EXPECT_THAT(rig.toasts(), ElementsAre(rig.text("reachedmaxsushitableslot", 12)));
  EXPECT_TRUE(rig.isInUse(11) && !rig.isInUse(12));
}

TEST(Fridge, KeepsASwitchThatIsTheOnlyChangeThroughARestartAndALongAbsence) {
  FridgeRig rig(4);
  // Sends what the setup has journalled, so that the switches below are the only change left to
  // sync.
  rig.pushJournal();
  // An ingredient that the backend does not list also counts as not in use.
  const auto backendSays = [&](int index) {
    for (const auto& owned : rig.state().loginUser->ownedIngredient.value()) {
      if (owned.id == rig.stock[index].itemId) return owned.inUse;
    }
    return false;
  };
  rig.enter();
  rig.tapSwitch(0);
  rig.tapSwitch(3);
  rig.press("backBtn");
  rig.launchToHub();
  EXPECT_TRUE(!rig.isInUse(0) && rig.isInUse(3));
  EXPECT_TRUE(!backendSays(0) && backendSays(3));

  // The sync after a long absence finds the switch with the fridge still open.
  rig.enter();
  rig.tapSwitch(3);
  rig.goAway(11min);
  // The doors open again once the sync is over, so the switch is read after it.
  ASSERT_TRUE(rig.waitUntil([&] { return rig.game().ui.doors.isOpen(); }));
  EXPECT_FALSE(rig.isInUse(3));
  rig.launchToHub();
  EXPECT_FALSE(rig.isInUse(3));
  EXPECT_FALSE(backendSays(3));
}

TEST(Fridge, OnlyALongAndStillPressStartsSelling) {
  FridgeRig rig(4);
  rig.enter();
  // The limit lies between 950 and 1050 ms. The second hold is long enough but drifts by six
  // units, so it does not count either.
  rig.hold(0, 950ms);
  rig.hold(0, 1200ms, {0, 6});
  EXPECT_FALSE(rig.shows("deleteBtn"));
  EXPECT_TRUE(rig.isAt(scene::fridgeController)) << "only the japan edition refills on a tap";

  rig.hold(0, 1050ms);
  EXPECT_EQ(rig.objects("deleteBtn").size(), 4u);
  EXPECT_FALSE(rig.shows("backBtn") || rig.shows("expandBtn"));
  rig.press("stopVibrateBtn");
  EXPECT_FALSE(rig.shows("deleteBtn"));
  EXPECT_TRUE(rig.shows("backBtn"));
}

TEST(Fridge, ASalePaysOnceForEveryDrawnDishAndReachesTheBackend) {
  FridgeRig rig(9);
  // A tenth kind that comes after all the others stands alone on the second page. Of its dishes one is learned, one
  // is being learned and at least one is not drawn.
  const auto soldId = rig.db().first<std::string>(
      "SELECT itemId FROM itemTable AS kind WHERE type = 'ingredient' AND quantity = 0 "
      "AND rowid > (SELECT MAX(rowid) FROM itemTable WHERE type = 'ingredient' AND quantity > 0) "
      "AND (SELECT COUNT(*) FROM dishes WHERE ingredientId = kind.itemId AND unlocked = 0) >= 3 ORDER BY rowid");
  // The query asks for at least three dishes that are not drawn yet, which makes dishes[0] and
  // dishes[1] valid and leaves one undrawn.
  ASSERT_TRUE(soldId);
  const auto dishes =
      rig.db().all<std::string>("SELECT itemId FROM dishes WHERE ingredientId = ? AND unlocked = 0", *soldId);
  rig.db().run("UPDATE itemTable SET others = json_set(others, '$.price', 7.5) WHERE ingredientId = ?", *soldId);
  rig.db().run("UPDATE itemTable SET unlocked = 1, learned = 1 WHERE itemId = ?", dishes[0]);
  rig.db().run("UPDATE itemTable SET inUse = 0 WHERE itemId = ?", *soldId);
  changeStock(rig.db(), *soldId, 32);
  startLearning(rig, dishes[1]);
  // The snapshot from the constructor holds nine kinds, so it is read again to include the tenth.
  rig.stock = getAllIngredients(rig.db());
  const ItemRecord sold = rig.stock.back();
  ASSERT_EQ(rig.stock.size(), 10u);
  ASSERT_EQ(sold.itemId, *soldId);
  // Each piece pays half the price of every drawn dish, learned or not: 32 * (7.5 + 7.5) / 2 = 240
  // coins. The undrawn dishes have the same price but add nothing.
  const double coins = rig.db().getTotalCoin() + sold.quantity * (7.5 + 7.5) / 2;

  // Opened first so that the back button has a scene other than the hub to return to.
  rig.open(scene::gachaController);
  rig.open(scene::expandFridgeController, ExpandFridgeParams{1});
  rig.press("sellBtn");
  rig.turnPage();
  ASSERT_EQ(rig.objects("deleteBtn").size(), 1u);
  rig.doubleTap("deleteBtn");
  EXPECT_EQ(rig.db().getTotalCoin(), coins);
  EXPECT_EQ(rig.timesTracked({"fridge:sell", sold.itemId, sold.quantity}), 1);
  EXPECT_TRUE(rig.showsText("9/9") && rig.showsText(format_num(coins)));
  EXPECT_TRUE(rig.shows(rig.stock[0].itemId)) << "the second page is gone";
  EXPECT_FALSE(rig.shows("deleteBtn"));

  rig.press("backBtn");
  EXPECT_TRUE(rig.isAt(scene::gachaController));
  // The sale must have been sent before the local balance is spoilt, or the restart could not
  // bring back the right one.
  EXPECT_TRUE(rig.waitUntil([&] { return !rig.journal().isWorthSending(); }));
  rig.db().addCoin(-100);
  rig.launchToHub();
  EXPECT_EQ(rig.db().getTotalCoin(), coins) << "the backend's balance replaces the local one";
  EXPECT_EQ(getItem(rig.db(), sold.itemId)->quantity, 0);
}

TEST(Fridge, ExpandsOnceAShowingAlsoAfterBuyingTheDiamonds) {
  FridgeRig rig(9);
  setBalance(rig, Currency::Diamond, 2);
  rig.enter();
  // The first press opens the confirmation and the second accepts it, but two diamonds do not
  // cover the price of three.
  rig.press("expandBtn");
  rig.press("expandBtn");
  EXPECT_EQ(rig.db().getTotalFridgeSlot(), 9);
  rig.press("okBtn");
  rig.press("tamberlo.diamond10");
  rig.phone.store.answer();
  rig.wait(1s);
  rig.pressBackKey();
  rig.waitFor(scene::confirmExpandController);
  rig.wait(1s);

  // One expansion leaves 2 + 10 - 3 = 9 diamonds and 12 slots. If the second tap counted, it would
  // be 6 and 15.
  rig.doubleTap("expandBtn");
  EXPECT_TRUE(rig.isAt(scene::fridgeController));
  EXPECT_TRUE(rig.showsText("9/12"));
  EXPECT_EQ(rig.db().getTotalDiamond(), 9);
  EXPECT_EQ(rig.timesTracked({"fridge:expand", "fridge", 3}), 1);
  rig.launchToHub();
  EXPECT_EQ(rig.db().getTotalDiamond(), 9);
  EXPECT_EQ(rig.db().getTotalFridgeSlot(), 12);
}

TEST(Fridge, TheJapanEditionRefillsTheTappedCardOnceAShowing) {
  FridgeRig rig(4, {.edition = "japan"});
  const ItemRecord item = rig.stock[1];
  const std::string refilled = std::to_string(item.quantity + 20) + " pcs";
  setBalance(rig, Currency::Diamond, 1);
  rig.enter();
  // A tap on the switch must not count as a tap on the card, which would open the refill.
  rig.tapSwitch(3);
  EXPECT_TRUE(rig.isAt(scene::fridgeController));

  rig.press(item.itemId);
  rig.press("refillBtn");
  ASSERT_TRUE(rig.isAt(scene::getDiamondController));
  rig.press("closeBtn");
  rig.wait(1s);
  EXPECT_TRUE(rig.showsText(rig.text("refillingredient", rig.text(item.refName))));

  rig.press("refillBtn");
  rig.press("okBtn");
  rig.press("tamberlo.diamond10");
  rig.phone.store.answer();
  rig.press("backBtn");
  rig.wait(1s);
  EXPECT_TRUE(rig.showsText(rig.text("refillingredient", rig.text(item.refName))));

  // The balance is 1 + 10 - 2 = 9, so the double tap paid once and added 20 pieces, not 40.
  rig.doubleTap("refillBtn");
  EXPECT_EQ(rig.db().getTotalDiamond(), 9);
  // The journal counts the pieces from the setup as well as the 20 new ones.
  EXPECT_EQ(rig.journal().usedQuantity[item.itemId], item.quantity + 20);
  EXPECT_TRUE(rig.reads(item.itemId, refilled));
  EXPECT_TRUE(rig.isAt(scene::fridgeController));
}

}  // namespace
}  // namespace game
