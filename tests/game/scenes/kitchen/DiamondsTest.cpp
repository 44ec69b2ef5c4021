/*
 * Tests the purchases made with real money and what diamonds then buy at the stamina dialog. A
 * test presses a product, and the fake store in rig.phone.store holds the request until answer()
 * settles it, while deliver() brings a transaction that no press asked for. The results are read
 * from the balance, the journal, the toasts and the store's lists of consumed and finished
 * transactions. The RefillStamina tests share a fixture that opens the dialog with stamina already
 * missing.
 */
#include "ShopRig.h"
#include "game/online/Products.h"
#include "game/online/PurchaseHelper.h"
#include "game/rules/StaminaHelper.h"

namespace game {
namespace {

using device::TransactionState;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kTenDiamonds[] = "tamberlo.diamond10";
constexpr char kPackOnOffer[] = "tamberlo.wasabipackpromo";

void openShop(ShopRig& rig) {
  rig.openStore();
  rig.press("diamondBtn");
}

TEST(DiamondShop, ShowsOnePackAndComparesWithTheCheapestDiamonds) {
  // Savings compare the price per diamond with that of the ten pack. In dollars 4.99 / 60 is
  // 0.0832 against 0.099, which is 15.99% less and rounds to 16; in yen 9 against 12 gives 25. The
  // ticket is cheaper than any other row but must not appear, and the two packs share a sequence
  // because only one of them is shown.
  const std::vector<IapRecord> rows{
      {.itemId = "sixty", .value = "60", .sequence = 4, .en = 4.99, .jp = 540},
      {.itemId = "ten", .value = "10", .sequence = 2, .en = 0.99, .jp = 120},
      {.itemId = "a.ticket.korea", .value = "korea", .en = 0.1},
      {.itemId = "wasabipackpromo", .value = "wasabipack", .sequence = 1, .en = 0.5},
      {.itemId = "wasabipacknormal", .value = "wasabipack", .sequence = 1, .en = 5},
  };
  const auto range = [&](Edition edition, int dailyRewards) {
    std::string text;
    for (const auto& each : shopRange(rows, edition, offerDaysLeft(dailyRewards) > 0)) {
      text += each.itemId + ":" + std::to_string(each.saving) + " ";
    }
    return text;
  };
  // Five daily rewards still give the pack on offer, and six give the normal one. The order
  // follows sequence, not the order of the rows.
  EXPECT_EQ(range(Edition::World, 5), "wasabipackpromo:0 ten:0 sixty:16 ");
  EXPECT_EQ(range(Edition::Japan, 6), "wasabipacknormal:0 ten:0 sixty:25 ");
}

TEST(DiamondShop, GrantsOnlyWhatTheStoreDelivers) {
  ShopRig rig;
  openShop(rig);
  const int before = rig.db().getTotalDiamond();
  for (const auto& [state, toast] : {std::pair{TransactionState::Cancelled, "transactioncancelled"},
                                     {TransactionState::Failed, "transactionfailed"}}) {
    rig.press(kTenDiamonds);
    // The loading toast belongs to a store that is slow to answer. The purchase further down is
    // answered at once and must show no toast.
    rig.wait(5s);
    EXPECT_THAT(rig.toasts(), ElementsAre(rig.text("inapploading")));
    rig.phone.store.answer(state);
    EXPECT_THAT(rig.toasts(), ElementsAre(rig.text(toast)));
  }
  // A refund that arrives without a new press must leave the balance and the journal as they were.
  rig.phone.store.answer(TransactionState::Refunded);
  EXPECT_EQ(rig.db().getTotalDiamond(), before);
  EXPECT_EQ(rig.journal().usedDiamond, 0);

  rig.press(kTenDiamonds);
  EXPECT_EQ(rig.phone.store.purchases.back().title, "10 Diamonds");
  EXPECT_EQ(rig.phone.store.purchases.back().price, "$ 0.99");
  rig.phone.store.answer();
  EXPECT_THAT(rig.toasts(), IsEmpty());
  EXPECT_EQ(rig.game().ui.frameGroup.diamondCountText->text(), std::to_string(before + 10));
  // usedDiamond is a signed sum: bought diamonds raise it and spent ones lower it.
  EXPECT_EQ(rig.journal().usedDiamond, 10);
  EXPECT_THAT(rig.phone.analytics.businessEvents,
              ElementsAre(device::BusinessEvent{"purchase:tamberlo.diamond10", 1, "USD"}));
  // Four answers have come so far, cancelled, failed, refunded and delivered, and the count
  // expects one consumed entry for each.
  EXPECT_EQ(rig.phone.store.consumed.size(), 4u);

  // An answer that comes after the shop has closed counts all the same.
  rig.press(kTenDiamonds);
  rig.press("backBtn");
  rig.phone.store.answer();
  EXPECT_EQ(rig.db().getTotalDiamond(), before + 20);
  rig.expectBackendAgrees();
}

TEST(DiamondShop, SellsThePremiumPackForGood) {
  ShopRig rig;
  openShop(rig);
  rig.press(kPackOnOffer);
  EXPECT_FALSE(rig.game().ui.frameGroup.isShown());
  rig.press("wasabiBuyBtn");
  // The pack is owned for good, so it must not be consumed as diamonds are. Its button then offers
  // to restore it.
  EXPECT_TRUE(rig.phone.store.purchases.at(0).staysOwned);
  rig.phone.store.answer();
  rig.wait(1s);
  EXPECT_TRUE(rig.db().isSushiPackActivated());
  EXPECT_FALSE(rig.shows("wasabiBuyBtn"));
  EXPECT_TRUE(rig.game().ui.frameGroup.isShown());
  EXPECT_TRUE(rig.reads(kPackOnOffer, rig.text("restore")));
  EXPECT_THAT(rig.phone.store.consumed, IsEmpty());
}

TEST(DiamondShop, RestoresThePackAndTickets) {
  ShopRig rig;
  openShop(rig);
  rig.press("restoreBtn");
  EXPECT_EQ(rig.phone.store.restores, 1);
  // Both transactions arrive as restored, not purchased, and still have to unlock the pack and the
  // country of the ticket, without being consumed.
  rig.phone.store.deliver({TransactionState::Restored, kPackOnOffer});
  rig.phone.store.deliver({TransactionState::Restored, rig.game().purchases.ticketId("taiwan")});
  EXPECT_TRUE(rig.state().successRestore);
  EXPECT_TRUE(rig.reads(kPackOnOffer, rig.text("restore")));
  EXPECT_THAT(getUnlockedCountries(rig.db()), ElementsAre(1, 3));
  EXPECT_EQ(getStageOperations(rig.db()).stageResults.at(0).regionId, "region_3");
  EXPECT_THAT(rig.phone.store.consumed, IsEmpty());
}

TEST(DiamondShop, AsksNoStoreInTheSimulator) {
  ShopRig rig({.device = "simulator"});
  openShop(rig);
  rig.press(kTenDiamonds);
  // The diamonds are credited without any request to the store, whereas the pack stays locked.
  EXPECT_EQ(rig.journal().usedDiamond, 50);
  rig.press(kPackOnOffer);
  rig.press("wasabiBuyBtn");
  EXPECT_FALSE(rig.db().isSushiPackActivated());
  EXPECT_THAT(rig.phone.store.purchases, IsEmpty());
}

TEST(Purchases, AreFinishedWhenUnknownAndLeftOpenWhenTheyCannotBeSaved) {
  ShopRig rig({.device = "iphone"});
  EXPECT_EQ(rig.phone.store.initialisedAs, device::StoreKind::Apple);
  const engine::Scope scope;
  // None of the deliveries in this test may reach a listener, so a call is itself the failure. The
  // scope is declared after the rig and therefore ends before it.
  rig.game().purchases.addListener(scope, [](const PurchaseResult& result) { ADD_FAILURE() << result.productId; });
  const auto foreignTicket =
      rig.db().value<std::string>("SELECT itemId FROM iapTable WHERE platform = 'iPhone OS' AND value = 'kyoto'");
  // An empty result would turn this case into the empty id that the loop delivers anyway.
  ASSERT_NE(foreignTicket, "");
  for (const std::string& productId : {foreignTicket, std::string("tamberlo.unheardof"), std::string()}) {
    rig.phone.store.deliver({TransactionState::Purchased, productId});
  }
  EXPECT_EQ(rig.phone.store.finished.size(), 3u);
  EXPECT_THAT(getStageOperations(rig.db()).stageResults, IsEmpty());

  const int before = rig.db().getTotalDiamond();
  // The trigger makes each insert into parseCacheTable fail, so the purchase cannot be recorded.
  // No diamonds may be granted then, and the transaction must not be finished: the count stays at
  // the three from the loop.
  rig.db().run("CREATE TRIGGER full BEFORE INSERT ON parseCacheTable BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  rig.phone.store.deliver({TransactionState::Purchased, kTenDiamonds});
  EXPECT_EQ(rig.db().getTotalDiamond(), before);
  EXPECT_EQ(rig.phone.store.finished.size(), 3u);
}

/// A player who lacks three points of stamina, at the dialog that offers more.
class RefillStamina : public testing::Test {
protected:
  // Filling up first makes the gap exactly three, whatever stamina the game starts with.
  RefillStamina() {
    stamina.addStamina(stamina.getMaxStamina());
    stamina.reduceStamina(3);
    rig.open(scene::refillStaminaController);
  }

  int missing() const { return stamina.getMaxStamina() - stamina.getTotalStamina(); }

  ShopRig rig;
  // Bound from rig, so it has to be declared after it: members are initialised in the order of
  // their declaration.
  StaminaHelper& stamina = rig.game().stamina;
};

TEST_F(RefillStamina, LeadsToTheShopAndBackAndThenFillsUpOnce) {
  setBalance(rig, Currency::Diamond, 1);
  EXPECT_TRUE(rig.showsText("30:00"));
  rig.press("convertBtn");
  rig.press("convertStaminaBtn");
  ASSERT_TRUE(rig.isAt(scene::getDiamondController));
  // The second tap of the pair must not close the stamina dialog that comes back underneath.
  rig.doubleTap("closeBtn");
  ASSERT_TRUE(rig.isAt(scene::refillStaminaController));
  EXPECT_EQ(missing(), 3);

  rig.press("convertBtn");
  rig.press("convertStaminaBtn");
  rig.doubleTap("okBtn");
  rig.press(kTenDiamonds);
  rig.phone.store.answer();
  rig.pressBackKey();
  rig.waitFor(scene::refillStaminaController);
  rig.press("convertBtn");
  // The ten bought diamonds are already in the journal, so the price of 2 is checked against this
  // value. The balance is 1 + 10 - 2 = 9.
  const int journalled = rig.journal().usedDiamond;
  rig.press("convertStaminaBtn");
  EXPECT_EQ(missing(), 0);
  EXPECT_EQ(rig.db().getTotalDiamond(), 9);
  EXPECT_EQ(rig.journal().usedDiamond, journalled - 2);
  EXPECT_EQ(rig.timesTracked({"refillStamina:convert", "refill", 1}), 1);
  EXPECT_TRUE(rig.isAt(scene::mainMenuController));

  rig.open(scene::refillStaminaController);
  EXPECT_TRUE(rig.showsText(rig.text("staminafull")));
  EXPECT_FALSE(rig.shows("convertBtn"));
}

TEST_F(RefillStamina, ChargesNothingWhenTheStaminaHasFilledMeanwhile) {
  rig.press("convertBtn");
  // The stamina fills up while the offer is still open, so the press that follows has nothing to
  // sell.
  stamina.addStamina(3);
  rig.press("convertStaminaBtn");
  EXPECT_EQ(rig.journal().usedDiamond, 0);
}

TEST_F(RefillStamina, AsksFriendsAndStaysOpen) {
  rig.press("inviteBtn");
  rig.press("sendStaminaBtn");
  EXPECT_EQ(rig.timesTracked({"refillStamina:request", "refill", 1}), 1);
  EXPECT_EQ(rig.phone.socialSheets.names.waiting(), 1u);
  // The first close only leaves the list of friends, and the second one leaves the stamina dialog.
  rig.press("closeBtn");
  EXPECT_TRUE(rig.shows("inviteBtn"));
  rig.press("closeBtn");
  EXPECT_TRUE(rig.isAt(scene::mainMenuController));
}

}  // namespace
}  // namespace game
