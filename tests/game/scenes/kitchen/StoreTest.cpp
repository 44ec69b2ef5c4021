/*
 * Plays the store's recipes, decorations and mascots by pressing objects by name, and checks the
 * outcome in the database, the journal, the toasts and the tracked events. Balances are mostly set
 * to the exact price, so that a purchase must end at 0 and a second charge would show. Several
 * tests finish with expectBackendAgrees, which goes back to the hub and signs in again; whatever
 * is checked after it has survived a restart.
 */
#include "ShopRig.h"
#include "game/online/NotificationHelper.h"
#include "game/rules/Format.h"
#include "game/rules/Scoring.h"
#include "game/scenes/play/gamePlay/GamePlayController.h"
#include "support/game/Player.h"
#include "support/game/TutorialSteps.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr char kEgg[] = "nigiri_1";

// The record is dereferenced unchecked, so dishId must name an existing item.
bool isLearned(GameRig& rig, std::string_view dishId) {
  return getItem(rig.db(), dishId)->learned;
}

// The condition completes the WHERE clause, for example "groupId = 101".
std::vector<std::string> decorationsInUse(GameRig& rig, const std::string& condition) {
  return rig.db().all<std::string>("SELECT itemId FROM decorationTable WHERE inUse = 1 AND " + condition);
}

/// Leaves the store, and expects the backend to hold the same balances at the next sign-in.
void expectBackendAgrees(ShopRig& rig) {
  // The balances are read before the new launch, which signs the player in again. Unlike the
  // ShopRig method of the same name, this function doesn't push the journal itself: it waits for
  // the return to the hub to get it sent.
  const double coins = rig.db().getTotalCoin();
  const int diamonds = rig.db().getTotalDiamond();
  rig.pressBackKey();
  rig.waitFor(scene::mainMenuController);
  ASSERT_TRUE(rig.waitUntil([&] { return !rig.journal().isWorthSending(); }));
  rig.launchToHub();
  EXPECT_EQ(rig.state().loginUser->coin, coins);
  EXPECT_EQ(rig.state().loginUser->diamond, diamonds);
}

TEST(Store, CountsARecipeDownByTheClockAcrossAnAbsenceAndARestart) {
  ShopRig rig;
  const ItemRecord dish = startLearning(rig, kEgg);
  ASSERT_EQ(dish.waitingTime, 120);
  rig.openStore();
  // Opening the store takes one second of waiting, so 120 seconds have become 119.
  EXPECT_TRUE(rig.reads(kEgg, "00h 01m 59s"));
  rig.goAway(60s);
  rig.wait(1s);
  // 119 seconds less 60 away and 1 of waiting leave 58; time away counts like time in the store.
  EXPECT_TRUE(rig.reads(kEgg, "00h 00m 58s"));

  rig.launchToHub();
  rig.openStore();
  EXPECT_FALSE(isLearned(rig, kEgg));
  EXPECT_TRUE(rig.shows("speedUpBtn"));
  // Less than 58 seconds are left after the restart, so a minute is enough to finish the recipe.
  rig.wait(60s);
  EXPECT_TRUE(rig.reads(kEgg, "Level 1"));
  EXPECT_TRUE(isLearned(rig, kEgg));
  // Finishing a recipe also puts its ingredient into use.
  EXPECT_TRUE(getItem(rig.db(), dish.ingredient)->inUse);
  // 86400 seconds are the day, and 3661 are one hour, one minute and one second.
  EXPECT_EQ(formatCountdown(86400 + 3661), "1d 01h 01m 01s");
}

TEST(Store, SpeedsARecipeUpForItsDiamondsOnce) {
  ShopRig rig;
  startLearning(rig, kEgg);
  // A pending notification has to exist for the speed-up to withdraw it.
  rig.game().notifications.registerTrainingItem(kEgg, "ready", 120);
  setBalance(rig, Currency::Diamond, 1);
  rig.openStore();
  // tapObject, not press: the 1200 ms that press waits would let the queue tick before the checks
  // below.
  rig.tapObject("speedUpBtn");
  EXPECT_EQ(rig.db().getTotalDiamond(), 0);
  EXPECT_TRUE(rig.reads(kEgg, "Price: G$85"));
  EXPECT_THAT(rig.phone.notifications.scheduled, testing::IsEmpty());
  EXPECT_EQ(rig.timesTracked({"store:speedUp"}), 1);

  // The queue has not had its tick yet, and still the list offers no second speed-up.
  rig.tapObject("btn_side_learning");
  EXPECT_TRUE(rig.shows("goGachaBtn"));
  rig.wait(1s);
  EXPECT_TRUE(isLearned(rig, kEgg));
  expectBackendAgrees(rig);
}

TEST(Store, KeepsASpeedUpThroughACrashBeforeTheNextTick) {
  ShopRig rig;
  startLearning(rig, kEgg);
  rig.openStore();
  rig.tapObject("speedUpBtn");
  // The diamond is spent but the queue hasn't ticked, so the restart falls exactly between payment
  // and learning.
  ASSERT_FALSE(isLearned(rig, kEgg));
  rig.launchToHub();
  EXPECT_TRUE(isLearned(rig, kEgg));
  EXPECT_EQ(rig.db().getTotalDiamond(), 4);
}

TEST(Store, SendsAPlayerWithoutDiamondsToTheShopAndBack) {
  ShopRig rig;
  startLearning(rig, kEgg);
  setBalance(rig, Currency::Diamond, 0);
  rig.openStore();
  // A return scene left over from elsewhere, which the store has to replace for the way back to
  // end here.
  rig.state().iapReturnScene = scene::refillStaminaController;
  const int journalled = rig.journal().usedDiamond;
  rig.press("speedUpBtn");
  ASSERT_TRUE(rig.isAt(scene::getDiamondController));
  // Being sent to the shop must not be journalled as a spent diamond.
  EXPECT_EQ(rig.journal().usedDiamond, journalled);
  rig.pressBackKey();
  rig.waitFor(scene::storeController);

  rig.press("speedUpBtn");
  rig.press("okBtn");
  rig.press("tamberlo.diamond10");
  rig.phone.store.answer();
  rig.press("backBtn");
  ASSERT_TRUE(rig.isAt(scene::storeController));
  EXPECT_EQ(rig.state().overlayName, "");
  rig.press("speedUpBtn");
  // The purchase brings 10 diamonds and the speed-up takes one of them.
  EXPECT_EQ(rig.db().getTotalDiamond(), 9);
  EXPECT_TRUE(isLearned(rig, kEgg));
}

TEST(Store, LevelsARecipeUpWhileCoinsAndLevelsLast) {
  EXPECT_THAT((std::array{getLevelUpCost(20, 1, 1), getLevelUpCost(20, 1, 2), getLevelUpCost(20, 3, 3)}),
              ElementsAre(400, 800, 4200));
  ShopRig rig;
  startLearning(rig, kEgg);
  // One second more than the recipe's 120, so it is learned by the time the store opens.
  rig.goAway(121s);
  // Exactly the cost of the step from level 1 to 2, which leaves nothing for another.
  setBalance(rig, Currency::Coin, 1700);
  rig.openStore();
  rig.press("btn_side_complete");
  rig.press(kEgg);
  EXPECT_TRUE(rig.reads("levelUpBtn", "G$1,700"));
  rig.press("closeBtn");
  EXPECT_EQ(rig.db().getTotalCoin(), 1700);

  rig.press(kEgg);
  // The second tap lands on the same spot at once and must neither raise the level nor be tracked
  // again: the dish stays at level 2 with one event.
  rig.doubleTap("levelUpBtn");
  EXPECT_EQ(rig.db().getTotalCoin(), 0);
  EXPECT_TRUE(rig.reads(kEgg, "Level 2"));
  EXPECT_TRUE(rig.reads(kEgg, "Price: G$94"));
  EXPECT_EQ(rig.timesTracked({"levelUp", "store", 2}), 1);
  // ElementsAre accepts no other toast, so earlier ones get time to go.
  rig.wait(3s);
  // Without enough coins the dish answers with a toast as soon as it is pressed, before levelUpBtn
  // comes into play.
  rig.press(kEgg);
  EXPECT_THAT(rig.toasts(), ElementsAre(rig.text("notenoughcoin")));

  setBalance(rig, Currency::Coin, 100000);
  // Three rounds, from level 2 to 3, 4 and 5, the last of which is the maximum.
  for (int level = 2; level < 5; ++level) {
    rig.press(kEgg);
    rig.press("levelUpBtn");
  }
  EXPECT_TRUE(rig.reads(kEgg, "Level Max"));
  rig.press(kEgg);
  EXPECT_THAT(rig.toasts(), ElementsAre(rig.text("reachedmaxlevel")));
  // With a first price of 85 coins, the four steps cost 20, 40, 70 and 110 times that: 1700 above,
  // then 3400, 5950 and 9350 here. Reaching for a sixth level costs nothing.
  EXPECT_EQ(rig.db().getTotalCoin(), 100000 - 3400 - 5950 - 9350);
  expectBackendAgrees(rig);
  // Read after the new sign-in, so the level has come through the restart too.
  EXPECT_EQ(getItem(rig.db(), kEgg)->curLevel, 5);
}

TEST(Store, SellsADecorationGradeByGrade) {
  ShopRig rig;
  // One coin less than the first grade costs.
  setBalance(rig, Currency::Coin, 199);
  rig.openStore();
  rig.press("decorationBtn");
  rig.press("decoration_101_1");
  const double journalled = rig.journal().earnedCoin;
  rig.press("learnBtn");
  EXPECT_THAT(rig.toasts(), ElementsAre(rig.text("notenoughcoin")));
  // A refused purchase must leave the journal's coin total as it was, or the backend would be told
  // of a payment that didn't happen.
  EXPECT_EQ(rig.journal().earnedCoin, journalled);
  rig.pressBackKey();
  rig.waitFor(scene::storeController);
  EXPECT_FALSE(getDecoration(rig.db(), "decoration_101_1")->unlocked);

  // The prices of the three grades, which have to be bought in this order.
  setBalance(rig, Currency::Coin, 200 + 3000 + 30000);
  for (const char* grade : {"decoration_101_1", "decoration_101_2", "decoration_101_3"}) {
    rig.press(grade);
    rig.press("learnBtn");
    // Buying a grade puts it into use and takes the one before it out, so the group has a single
    // entry in use.
    EXPECT_THAT(decorationsInUse(rig, "groupId = 101"), ElementsAre(grade));
    EXPECT_EQ(rig.timesTracked({"purchase", grade, 1}), 1);
  }
  EXPECT_EQ(rig.db().getTotalCoin(), 0);
  EXPECT_TRUE(rig.reads("decoration_101_3", "MAX"));
  rig.press("btn_side_deco");
  rig.press("decoration_101_3");
  // With the last grade owned there is nothing left to buy, and the press opens no dialog.
  EXPECT_TRUE(rig.isAt(scene::storeController));
  expectBackendAgrees(rig);
  EXPECT_THAT(decorationsInUse(rig, "groupId = 101"), ElementsAre("decoration_101_3"));
}

TEST(Store, KeepsOneMascotOfACountryInUseOrNone) {
  ShopRig rig;
  // Pays for both mascots below, with nothing left over.
  setBalance(rig, Currency::Coin, 6000);
  // A mascot of another country, already in use: it must stay so whatever happens to the two of
  // the first country.
  rig.db().run("UPDATE decorationTable SET unlocked = 1, inUse = 1 WHERE groupId = 211");
  rig.openStore();
  rig.press("decorationBtn");
  rig.press("btn_side_mascot");
  for (const char* mascot : {"decoration_107_1", "decoration_108_1"}) {
    rig.press(mascot);
    rig.press("learnBtn");
  }
  const auto inUse = [&] { return decorationsInUse(rig, "decoType = 'mascot'"); };
  // The second purchase has put decoration_107_1 out of use, since both belong to the same
  // country.
  EXPECT_THAT(inUse(), ElementsAre("decoration_108_1", "decoration_211_1"));
  EXPECT_EQ(rig.db().getTotalCoin(), 0);

  // Taps the first button inside the mascot's object, the one that switches its use; at(0) throws
  // if there is none.
  const auto pressUse = [&](std::string_view mascot) { rig.tap(*rig.shown<Button>(&rig.object(mascot)).at(0)); };
  pressUse("decoration_107_1");
  EXPECT_THAT(inUse(), ElementsAre("decoration_107_1", "decoration_211_1"));
  EXPECT_TRUE(rig.reads("decoration_107_1", rig.text("notuse")));
  EXPECT_TRUE(rig.reads("decoration_108_1", rig.text("use")));
  // Pressing the mascot in use switches it off without choosing another, so the country is left
  // with none.
  pressUse("decoration_107_1");
  EXPECT_THAT(inUse(), ElementsAre("decoration_211_1"));
  expectBackendAgrees(rig);
  EXPECT_THAT(inUse(), ElementsAre("decoration_211_1"));
}

TEST(Store, KeepsAMascotSwitchThatIsTheOnlyChangeThroughARestartAndALongAbsence) {
  ShopRig rig;
  rig.db().run("UPDATE decorationTable SET unlocked = 1 WHERE itemId IN ('decoration_107_1', 'decoration_108_1')");
  // Sends whatever is pending first, so that the mascot switch is afterwards the one change that
  // can make the journal worth sending.
  rig.pushJournal();
  const auto inUse = [&] { return decorationsInUse(rig, "decoType = 'mascot' AND location = 1"); };
  // Reads the decorations as of the last sign-in, so it says something new only after launchToHub.
  // A user without a list counts as owning none, and the id prefix leaves out other groups such as
  // 211.
  const auto backendSays = [&] {
    std::vector<std::string> inUse;
    for (const auto& [itemId, used] : rig.state().loginUser->ownedDeco.value_or(std::vector<OwnedDeco>{})) {
      if (used && itemId.starts_with("decoration_10")) inUse.push_back(itemId);
    }
    return inUse;
  };
  const auto switchTo = [&](std::string_view mascot) {
    rig.openStore();
    rig.press("decorationBtn");
    rig.press("btn_side_mascot");
    rig.tap(*rig.shown<Button>(&rig.object(mascot)).at(0));
    rig.wait(1s);
  };
  switchTo("decoration_108_1");
  rig.pressBackKey();
  rig.waitFor(scene::mainMenuController);
  rig.launchToHub();
  EXPECT_THAT(inUse(), ElementsAre("decoration_108_1"));
  EXPECT_THAT(backendSays(), ElementsAre("decoration_108_1"));

  // The sync after a long absence finds the switch with the store still open.
  switchTo("decoration_107_1");
  rig.goAway(11min);
  // The database is read once the doors are open again after the absence.
  ASSERT_TRUE(rig.waitUntil([&] { return rig.game().ui.doors.isOpen(); }));
  EXPECT_THAT(inUse(), ElementsAre("decoration_107_1"));
  rig.launchToHub();
  EXPECT_THAT(inUse(), ElementsAre("decoration_107_1"));
  EXPECT_THAT(backendSays(), ElementsAre("decoration_107_1"));
}

// An edition other than the world's has one restaurant, its own, in every country or city of its map; a new player
// of any edition can furnish it at once.
TEST(Store, SellsWhatShowsAndCountsInTheNextDayOfEveryEdition) {
  const struct {
    const char* edition;
    const char* stage;
    const char* fitting;
    const char* painting;
    const char* mascot;
    // The sum of the three prices, as the balance must come to 0.
    double coins;
    // Extra seconds on a day of 60, and extra price in percent: 3 means a factor of 1.03.
    int extraTime, extraPrice;
    const char* shown;
  } cases[] = {{"world", "region_1_1", "decoration_101_1", "decoration_102_1", "decoration_108_1", 4400, 2, 3,
                "jp_deco_noren_1"},
               {"japan", "region_3_1", "decoration_101_1", "decoration_102_1", "decoration_108_1", 4400, 2, 3,
                "jp_deco_noren_1"},
               {"korea", "region_1_1", "decoration_203_1", "decoration_201_1", "decoration_212_1", 4800, 2, 3,
                "kr_deco_pillar_1"},
               {"taiwan", "region_1_1", "decoration_303_1", "decoration_301_1", "decoration_309_1", 5200, 3, 3,
                "tw_deco_pillar_1"},
               {"china", "region_1_1", "decoration_405_1", "decoration_401_1", "decoration_403_1", 4200, 5, 5,
                "ch_deco_window_1"}};
  for (const auto& [edition, stage, fitting, painting, mascot, coins, extraTime, extraPrice, shown] : cases) {
    SCOPED_TRACE(edition);
    // A fresh player for each edition, so no purchase carries over into the next case.
    ShopRig rig({.edition = edition});
    setBalance(rig, Currency::Coin, coins);
    rig.openStore();
    rig.press("decorationBtn");
    for (const auto& [side, item] :
         {std::pair{"btn_side_deco", fitting}, {"btn_side_picture", painting}, {"btn_side_mascot", mascot}}) {
      rig.press(side);
      rig.press(item);
      rig.press("learnBtn");
    }
    EXPECT_EQ(rig.db().getTotalCoin(), 0);
    rig.press("backBtn");
    putOnMenu(rig, kEgg, 20);
    Player(rig).enterStage(stage);

    // The cast to a reference throws if the stage hasn't opened the play scene.
    const PlayDay& day = dynamic_cast<GamePlayController&>(*rig.scenes().current()).day();
    EXPECT_EQ(day.state.clock.totalTime, 60 + extraTime);
    EXPECT_DOUBLE_EQ(day.state.prices.extraSushiPrice, 1 + extraPrice / 100.0);
    EXPECT_EQ(day.state.extraPatient, 3);
    EXPECT_TRUE(rig.shows("mascot"));
    EXPECT_TRUE(rig.shows(shown));
  }
}

TEST(Store, SellsOnlyWhatBelongsToTheEditionAndToAnOpenCountry) {
  const struct {
    const char* edition;
    const char* language;
    const char* home;
    // The toast for a mascot of a country that isn't open yet, or null where the edition doesn't
    // offer that mascot at all.
    const char* locked;
  } cases[] = {{"world", "en", "Japan", "Unlock Korea first."},
               {"world", "ja", "日本", "先に韓国を解放してください。"},
               {"japan", "", "日本", nullptr}};
  for (const auto& [edition, language, home, locked] : cases) {
    SCOPED_TRACE(std::string(edition) + " " + language);
    ShopRig rig({.edition = edition, .language = language});
    rig.openStore();
    rig.press("decorationBtn");
    rig.press("btn_side_mascot");
    EXPECT_THAT(rig.texts(), Contains(home));
    // A slow drag of 200 to the left brings the next country's mascots into view.
    rig.drag({400, 160}, {200, 160}, 1s);
    rig.wait(1s);
    ASSERT_EQ(rig.shows("decoration_211_1"), locked != nullptr);
    if (!locked) continue;
    rig.press("decoration_211_1");
    // A locked mascot opens no dialog; the toast is the whole answer.
    EXPECT_TRUE(rig.isAt(scene::storeController));
    EXPECT_THAT(rig.toasts(), ElementsAre(locked));
  }
}

TEST(Store, LetsTheTutorialGoOnWhateverThePlayerDoes) {
  enum class Visit { SpeedsUp, LeavesItLearning, LeavesAtOnce, HasNothingToLearn, GoesToDraw };
  for (const auto visit :
       {Visit::SpeedsUp, Visit::LeavesItLearning, Visit::LeavesAtOnce, Visit::HasNothingToLearn, Visit::GoesToDraw}) {
    SCOPED_TRACE(static_cast<int>(visit));
    ShopRig rig;
    Tutorial& tutorial = rig.game().ui.tutorial;
    skipTutorialTo(rig.game().ui.tutorial, "useddiamondstospeedup");
    // A player on the way to the capsule machine also starts with an empty list, since goGachaBtn
    // shows only there.
    const bool hasNothingToLearn = visit == Visit::HasNothingToLearn || visit == Visit::GoesToDraw;
    if (!hasNothingToLearn) startLearning(rig, kEgg);
    // Not openStore, whose second of waiting would spoil the visit that leaves at once.
    rig.open(scene::storeController);
    if (visit != Visit::LeavesAtOnce) {
      rig.wait(1s);
      // With a recipe in training the tutorial points at the speed-up; with none it skips that and
      // points at the way out.
      EXPECT_EQ(tutorial.currentTarget()->name, hasNothingToLearn ? "backBtn" : "speedUpBtn");
    }
    if (visit == Visit::SpeedsUp) {
      rig.press("speedUpBtn");
      EXPECT_EQ(tutorial.currentTarget()->name, "backBtn");
    }
    // The empty list's prompt leads to the capsule machine, which must not hold the player.
    if (visit == Visit::GoesToDraw) {
      rig.press("goGachaBtn");
      ASSERT_TRUE(rig.isAt(scene::gachaController));
      rig.press("backBtn");
      ASSERT_TRUE(rig.isAt(scene::storeController));
    }
    rig.tapObject("backBtn");
    rig.waitFor(scene::mainMenuController);
    EXPECT_TRUE(tutorial.canRunTut());
    // The closing step counts as run after each kind of visit, so the tutorial can't get stuck in
    // the store.
    EXPECT_TRUE(tutorial.isTutorialRan("backtomainmenu"));
  }
}

}  // namespace
}  // namespace game
