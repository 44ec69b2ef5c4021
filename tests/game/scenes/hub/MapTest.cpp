/*
 * Plays the hub's map, its gifts, timers, dialogs and buttons through a simulated phone, then
 * walks the map of each edition to check its pictures and names. The Hub fixture is itself the
 * rig, so its tests share one phone, database and backend and move time with advance, goAway or
 * wait. A test usually launches, puts the database into the state it needs, acts by taps and reads
 * back the scene, the HUD and the tables. The Map tests build a new rig for each edition through
 * forEachCountry.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "backend/Server.h"
#include "engine/text/TextBlock.h"
#include "game/db/Journal.h"
#include "game/db/Queries.h"
#include "game/online/ParseHelper.h"
#include "game/rules/Gacha.h"
#include "game/rules/GameClock.h"
#include "game/rules/ItemTrainer.h"
#include "game/rules/StaminaHelper.h"
#include "game/scenes/SceneParams.h"
#include "game/scenes/hub/mainMenu/MainMenuModel.h"
#include "game/scenes/hub/mainMenu/map/CountryList.h"
#include "game/scenes/hub/mainMenu/map/LocationList.h"
#include "game/ui/Ui.h"
#include "support/game/HubSteps.h"
#include "support/game/TutorialSteps.h"

namespace game {
namespace {

using device::Fate;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// Being both a test and a rig, it lets the test bodies call launchToHub, tap, db and the like
// directly.
class Hub : public testing::Test, public GameRig {
protected:
  // Returns without waiting for what comes next, because that differs: a reward, a prompt or the
  // bare map. The caller waits for the scene it expects.
  void enterByTheDoors() {
    launchToDoors();
    tap(stage().screen.center());
  }

  /// Waits for a control to come to rest, and taps it.
  void press(std::string_view name) {
    // A failed assertion here leaves this helper but not the test that called it. The pause that
    // follows lets a control that is already visible finish its movement, so the tap lands on it.
    ASSERT_TRUE(waitUntil([&] { return shows(name) && !scenes().isChanging(); })) << name;
    wait(700ms);
    tapObject(name);
  }

  // Closes the overlay from the code, with no button pressed, so none of the dialog's own choices
  // is made.
  void closeDialog() {
    scenes().hideOverlay();
    wait(400ms);
  }

  /// Teaches two dishes, and sets the stock of their ingredients.
  void stock(int pieces) {
    // This must run first, as the next statement finds its ingredients through the learned flag.
    // That one sets the stock for every learned dish, not just these two.
    db().run("UPDATE itemTable SET unlocked = 1, learned = 1 WHERE itemId IN ('nigiri_1', 'nigiri_2')");
    db().run(
        "UPDATE itemTable SET inUse = 1, quantity = ? WHERE itemId IN (SELECT ingredientId FROM dishes WHERE learned)",
        pieces);
  }

  // Compares only the horizontal position, to within one unit. shows() comes first so that
  // object() is not asked for something that is not on the screen.
  bool isCentred(std::string_view name) const {
    return shows(name) && std::abs(object(name).localToContent().x - stage().screen.center().x) < 1;
  }

  // The cast to a reference throws if the object is not a Text, which ends the test instead of
  // reading something else.
  std::string countdown() const { return dynamic_cast<Text&>(object("collectTimeText")).text(); }
  FrameGroup& hud() const { return game().ui.frameGroup; }

  template <class Params>
  const Params& dialogParams() const {
    // An overlay with these params has to be open, so callers wait for its dialog first.
    return *scenes().overlay()->params<Params>();
  }

  /// Comes back from a day as the result screen does, without playing it.
  void returnFromDay(std::string_view regionId) {
    // An empty scene takes the place of the result screen, so the main menu is entered from
    // endOfDayController without a day being played. The region is set before that, since the map
    // reads from it which stage to bring forward.
    scenes().define(scene::endOfDayController,
                    [](Group& layer) -> engine::Scene& { return layer.add<engine::Scene>(); });
    state().selectedSubRegion = getRegion(db(), regionId);
    open(scene::endOfDayController);
    open(scene::mainMenuController);
    wait(1s);
  }
};

// Follows the whole chain of a new player: the reward, its closing, the login prompt, the
// tutorial's question and then the day itself.
TEST_F(Hub, AFirstRunLeadsFromTheDoorsIntoTheTutorialDay) {
  enterByTheDoors();
  waitFor(scene::dailyRewardController);
  press("okBtn");
  press("closeBtn");
  waitFor(scene::loginFacebookController);
  press("closeBtn");
  waitFor(scene::tutorialConfirmationController);
  press("enterBtn");
  waitFor(scene::gamePlayController);

  EXPECT_EQ(state().selectedSubRegion->regionId, "region_1_0");
  EXPECT_TRUE(game().ui.tutorial.canRunTut());
  // The two gift ingredients must be in use for the tutorial day, and the 25 pieces must also be
  // noted among the operations.
  for (const char* itemId : {"ingredient_12", "ingredient_16"}) {
    EXPECT_TRUE(getItem(db(), itemId)->inUse);
    EXPECT_EQ(getAllOperations(db()).usedQuantity[itemId], 25);
  }
}

TEST_F(Hub, TheTutorialLeadsAcrossTheHubAndAllowsNothingElse) {
  launchToHub();
  stock(11);
  Tutorial& tutorial = game().ui.tutorial;
  // Sets the tutorial to a given step and opens the menu again, so that the menu starts from that
  // step.
  const auto returnAt = [&](std::string_view key) {
    skipTutorialTo(tutorial, key);
    open(scene::mainMenuController);
  };
  // Makes one step of the tutorial. It first taps the settings button, which must do nothing while
  // the tutorial leads, and then the step's target, or the speech bubble where a step has no
  // target.
  const auto follow = [&](std::string_view key) {
    wait(2s);
    ASSERT_EQ(tutorial.currentKey(), key);
    if (shows("settingsBtn")) tapObject("settingsBtn");
    ASSERT_TRUE(isAt(scene::mainMenuController));
    tap(tutorial.currentTarget() ? *tutorial.currentTarget() : *tutorial.view().bubble());
  };

  enterCountry(*this);
  returnAt("thisismainmenu");
  follow("thisismainmenu");
  follow("gogachatut");
  waitFor(scene::gachaController);

  returnAt("invitefriendsforreward");
  follow("invitefriendsforreward");
  press("closeBtn");
  // These steps follow one another without a jump, so each tap must itself bring up the next key.
  for (const char* key : {"tutends", "entergame", "taplocation"}) follow(key);
  waitFor(scene::selectHelperController);
}

TEST_F(Hub, TheFirstTimeGiftIsGivenOnce) {
  // Hides the fixture's stock(): this one reads the quantity of an ingredient and changes nothing.
  const auto stock = [&] { return getItem(db(), "ingredient_16")->quantity; };
  // A new player who leaves before the enter button.
  for (int start = 0; start < 2; ++start) {
    // The second start must find 25 pieces and not 50, although the player never got past the
    // doors.
    launchToDoors();
    EXPECT_EQ(stock(), 25);
  }

  // A player whose every reward was claimed on another device, where the gift came too.
  launchToHub();
  db().run("DELETE FROM parseCacheTable");
  // The backend learns of 30 claimed days, and the statements below then wipe the phone's own
  // record of them and of the gift. What the next starts know can therefore come only from the
  // backend.
  for (int day = 1; day <= 30; ++day) game().backend.user.claimDailyReward("coin", 500, day);
  wait(1s);
  db().run("UPDATE dailyRewardTable SET claimed = 0, claimTime = 0");
  db().set(&DbSettings::hasFirstTimeIngredient, false);
  for (int start = 0; start < 2; ++start) {
    launchToDoors();
    EXPECT_EQ(getDailyRewardCount(db()), 30);
    EXPECT_EQ(stock(), 25);
    // Nothing is noted as a new gift: the 25 pieces are the ones the player already had.
    EXPECT_EQ(getAllOperations(db()).usedQuantity["ingredient_16"], 0);
  }
}

TEST_F(Hub, TheDailyRewardComesOnceForEachCalendarDay) {
  // This leaves the clock just short of the change of day, and the 2 minutes added later carry it
  // over. The second reward thus comes minutes after the first, which a rule of 24 hours would not
  // allow.
  phone.system.advance(14h + 58min);
  enterByTheDoors();
  waitFor(scene::dailyRewardController);
  const int gift = getItem(db(), "ingredient_12")->quantity;

  // The same day again: another prompt comes in place of the reward, and neither the count nor the
  // gift's quantity moves.
  enterByTheDoors();
  waitFor(scene::likeFollowController);
  EXPECT_EQ(getDailyRewardCount(db()), 1);
  EXPECT_EQ(getItem(db(), "ingredient_12")->quantity, gift);

  phone.system.advance(2min);
  enterByTheDoors();
  waitFor(scene::dailyRewardController);
  EXPECT_EQ(getDailyRewardCount(db()), 2);
}

// Everything that runs on time is started with the clock a year ahead, and the clock is then set
// back. Nothing may be paid again, and no wait may grow by the time that was taken back.
TEST_F(Hub, AClockSetBackPaysNothingTwiceAndNoWaitOutlastsItsPeriod) {
  launchToHub();
  // A year ahead: the day's reward, the daily diamond, a point of stamina and a dish in the making are all started.
  phone.system.advance(365 * 24h);
  enterByTheDoors();
  waitFor(scene::dailyRewardController);
  // The second call closes the dialog that follows the daily reward.
  closeDialog();
  closeDialog();
  press("dailyDiamondBtn");
  wait(3s);
  game().stamina.reduceStamina(1);
  // As the free draw and a helper's day would note them.
  db().set(&DbSettings::lastFreeGachaDateTime, game().clock.getTime());
  setHelperUsed(db(), "rice_aoyagi", game().clock.getTime());
  // Lists the helpers used since the start of the cool-down, reckoned from the clock of the
  // moment, so it must cope with a use that lies in the future.
  const auto resting = [&] {
    return getLast24HoursHelpers(db(), game().clock.getTime() - game().config.levelDesign.helperCoolDown);
  };
  const ItemRecord dish = getItem(db(), "nigiri_1").value();
  // Starts the dish as a free draw would, with its ingredient beside it; the rest of the test
  // needs this to have succeeded.
  ASSERT_TRUE(settleDraw(db(), game().itemTrainer, game().config.levelDesign, Draw::Free,
                         {dish, getItem(db(), dish.ingredient).value()}, game().clock.getTime()));
  const int rewards = getDailyRewardCount(db());
  const int diamonds = db().getTotalDiamond();

  // Back to the right day, and then a day further back.
  for (const auto back : {365 * 24h, 24h}) {
    phone.system.advance(-back);
    enterByTheDoors();
    wait(3s);
    EXPECT_FALSE(isAt(scene::dailyRewardController));
    EXPECT_EQ(getDailyRewardCount(db()), rewards);
    // The diamond was taken a year ahead, so a plain difference would be about 366 days. The wait
    // is held to its period of 24 hours instead, and the one for stamina below to 10 minutes.
    EXPECT_THAT(countdown(), testing::StartsWith("23:59:"));
    EXPECT_THAT(hud().coolDownClock->text(), testing::MatchesRegex("([0-9]|10):[0-9][0-9]"));
    EXPECT_FALSE(state().hasDailyGacha);
    EXPECT_THAT(resting(), ElementsAre("rice_aoyagi"));
  }
  // A tap during the wait pays nothing.
  tapObject("dailyDiamondBtn");
  wait(3s);
  EXPECT_EQ(db().getTotalDiamond(), diamonds);
  // The dish is ready after its own waiting time, counted from the clock that was set back, and
  // not a year later.
  wait(dish.waitingTime * 1s);
  EXPECT_TRUE(getItem(db(), dish.itemId)->learned);

  // A day on from the earlier clock, things run as usual again: one more reward, a free draw, and
  // the helper has rested.
  phone.system.advance(24h);
  enterByTheDoors();
  waitFor(scene::dailyRewardController);
  EXPECT_EQ(getDailyRewardCount(db()), rewards + 1);
  EXPECT_TRUE(state().hasDailyGacha);
  EXPECT_THAT(resting(), testing::IsEmpty());
}

// Sets the phone's clock wrong in both directions and checks that, after a start, the game keeps
// to the backend's time.
TEST(HubClock, TheBackendsTimeWinsOverTheDevicesAfterASync) {
  ServerClock serverClock;
  // Built with its own server so that the test can move the two clocks apart. The server reads
  // serverClock by reference, so the clock is declared before it.
  const backend::Server server{{.passwordCost = backend::kLowestPasswordCost, .now = [&] { return serverClock(); }}};
  GameRig rig({.server = &server});
  serverClock.follow(rig.phone.system);
  // The backend writes its time in GMT, and the player is in Japan.
  rig.phone.system.secondsAheadOfUtc = 9 * 3600;
  rig.launchToHub();

  for (const auto ahead : {24h, -24h, 365 * 24h}) {
    rig.phone.system.advance(ahead);
    // The server's clock follows the phone, so the same number of seconds is taken off again: a
    // jump of 24 h becomes minus 86400. The phone moves and the backend's time stays where it was.
    serverClock.ahead -= ahead / 1s;
    rig.launchToDoors();
    rig.tap(rig.stage().screen.center());
    rig.wait(3s);
    // The backend tells its time to the second.
    EXPECT_NEAR(rig.game().clock.getTime(), serverClock(), 1);
    EXPECT_FALSE(rig.isAt(scene::dailyRewardController));
    EXPECT_EQ(getDailyRewardCount(rig.db()), 0);
  }
}

// The day's checks run in a fixed order: room in the fridge, stamina, ingredients. The test breaks
// all three at once and mends them one by one, so that each dialog gets its turn.
TEST_F(Hub, EachThingThatADayLacksOpensItsDialog) {
  launchToHub();
  enterCountry(*this);
  // This stage is still locked, because the one before it is not cleared, so the tap must lead
  // nowhere.
  tapObject("region_1_2");
  wait(1s);
  EXPECT_TRUE(isAt(scene::mainMenuController));

  stock(10);
  const int kinds = static_cast<int>(getAllIngredients(db()).size());
  // One slot fewer than there are kinds of ingredient, which is why the dialog must report an
  // excess of exactly 1.
  db().set(&DbSettings::totalFridgeSlot, kinds - 1);
  game().stamina.reduceStamina(19);
  // The tutorial stage asks its question in spite of all that is lacking.
  tapObject("region_1_0");
  waitFor(scene::tutorialConfirmationController);
  closeDialog();

  tapObject("region_1_1");
  waitFor(scene::expandFridgeController);
  EXPECT_EQ(dialogParams<ExpandFridgeParams>().exceedQuantity, 1);
  closeDialog();

  // The fridge now has room, so the check for stamina comes next: 19 of 20 are gone, and the 1
  // that is left is too little.
  db().unlockSlot(1);
  tapObject("region_1_1");
  waitFor(scene::refillStaminaController);
  closeDialog();
  EXPECT_TRUE(hud().isShown());

  game().stamina.addStamina(1);
  // Two points of stamina are enough, so the ingredients are checked. Ten pieces are too few,
  // where the 11 used in other tests pass, and the same warning must tell few from none.
  for (const int pieces : {10, 0}) {
    stock(pieces);
    tapObject("region_1_1");
    waitFor(scene::warningController);
    EXPECT_EQ(dialogParams<WarningParams>().noIngredient, pieces == 0);
    closeDialog();
  }
  // A day that did not begin costs no stamina.
  EXPECT_EQ(db().getTotalStamina(), 2);
}

TEST_F(Hub, HelpersAreAskedForUntilTheyComeAndTheChosenOneJoinsTheDay) {
  launchToHub();
  stock(11);
  enterCountry(*this);
  // The first request is lost, so the first dialog offers nobody. The second opening asks again,
  // and the third uses what has already come, which makes two requests for three openings.
  phone.http.expect("getHelpers", Fate::loseRequest());
  for (const bool areOffered : {false, true, true}) {
    closeDialog();
    tapObject("region_1_1");
    waitFor(scene::selectHelperController);
    EXPECT_EQ(dialogParams<SelectHelperParams>().selectedHelpers.empty(), !areOffered);
  }
  EXPECT_THAT(phone.http.sent("getHelpers"), SizeIs(2));

  // A copy, since the dialog that holds the list is closed before the last checks.
  const HelperRecord helper = dialogParams<SelectHelperParams>().selectedHelpers.front();
  // Set before the dialog closes, because closing it is what starts the day with this helper. The
  // choice is then used up, so that it does not carry over to the next day.
  state().selectedHelper = helper;
  closeDialog();
  waitFor(scene::inGameBoosterController);
  EXPECT_EQ(scenes().current()->params<GamePlayParams>()->helper->objectId, helper.objectId);
  EXPECT_EQ(state().selectedSubRegion->regionId, "region_1_1");
  EXPECT_FALSE(state().selectedHelper);
}

TEST_F(Hub, BuiltInHelpersAreLeftOutOnlyWhenEnoughPlayersCanHelp) {
  for (const int players : {4, 5}) {
    launchToHub();
    stock(11);
    enterCountry(*this);
    auto helpers = nlohmann::json::array();
    // The three built-in helpers come after the players. With 4 players all 7 are offered, with 3
    // built in; with 5 players the built-in ones are dropped and 5 remain.
    for (int i = 0; i < players + 3; ++i)
      helpers.push_back({{"facebookId", "chef" + std::to_string(i)}, {"fakeHelper", i >= players}});
    phone.http.expect("getHelpers", Fate::answer(200, nlohmann::json{{"result", helpers}}.dump()));
    tapObject("region_1_1");
    waitFor(scene::selectHelperController);
    const auto& offered = dialogParams<SelectHelperParams>().selectedHelpers;
    EXPECT_EQ(std::ranges::count_if(offered, &HelperRecord::fakeHelper), players < 5 ? 3 : 0) << players;
    EXPECT_THAT(offered, SizeIs(players < 5 ? 7 : 5)) << players;
  }
}

TEST_F(Hub, AClearedStageOpensTheNextAndTheLastOneLeadsToTheNextCountry) {
  launchToHub();
  enterCountry(*this);
  // Coming back without clearing the stage keeps it in front, and the next one stays locked.
  returnFromDay("region_1_1");
  EXPECT_TRUE(isCentred("region_1_1"));
  EXPECT_TRUE(shows("ring_lock"));

  clearStages(*this, 1, 1, 1.4);
  returnFromDay("region_1_1");
  EXPECT_TRUE(isCentred("region_1_2"));
  EXPECT_TRUE(shows("star2") && shows("star4") && !shows("star3"));
  // The same tap that does nothing on a locked stage now opens something.
  tapObject("region_1_2");
  wait(1s);
  EXPECT_FALSE(isAt(scene::mainMenuController));
  closeDialog();

  // Read from the table, so the test holds whatever number of stages the first country has.
  const int last = db().value<int>("SELECT max(location) FROM regionTable WHERE country = 1");
  clearStages(*this, 1, last);
  returnFromDay("region_1_" + std::to_string(last));
  EXPECT_TRUE(isCentred("region_2"));
  // These two tell the list of countries from the list of stages: the back button belongs to the
  // latter. The next country is in front but still locked, so a tap on it asks for tickets.
  EXPECT_TRUE(shows("gachaBtn") && !shows("backBtn"));
  tapObject("region_2");
  waitFor(scene::requestTicketController);
  EXPECT_EQ(state().selectedCountry->country, 2);

  // The new launch shows that the focus comes from the saved progress and not from the session.
  launchToHub();
  EXPECT_TRUE(isCentred("region_2"));
}

TEST_F(Hub, TheFocusFollowsTheFingerAndHastyTapsLeaveTheMapInOrder) {
  launchToHub();
  const Vec2 middle = stage().screen.center();
  // The finger goes 90 units to the left and stays down: the second country grows to full size and
  // the first shrinks to 0.7 before any release. Moving back to 20 units and letting go must
  // return to the first country.
  touch(engine::TouchPhase::began, middle);
  touch(engine::TouchPhase::moved, middle - Vec2{90, 0});
  wait(300ms);
  EXPECT_DOUBLE_EQ(object("region_1").xScale, 0.7);
  EXPECT_DOUBLE_EQ(object("region_2").xScale, 1);
  touch(engine::TouchPhase::moved, middle - Vec2{20, 0});
  touch(engine::TouchPhase::ended, middle - Vec2{20, 0});
  wait(1s);
  EXPECT_TRUE(isAt(scene::mainMenuController) && isCentred("region_1"));

  // The second tap comes 150 ms after the first, while the country is still opening, and must
  // neither open a stage nor disturb the change.
  tap(middle);
  wait(150ms);
  tap(middle - Vec2{0, 30});
  wait(250ms);
  EXPECT_TRUE(isAt(scene::mainMenuController) && isCentred("region_1_1"));
  tapObject("backBtn");
  wait(2s);
  // The hub's own buttons must return and the stages must go, in spite of the hasty taps before.
  EXPECT_TRUE(shows("treasureBtn") && shows("dailyDiamondBtn") && !shows("region_1_1"));
  EXPECT_DOUBLE_EQ(object("region_1").xScale, 1);
}

TEST_F(Hub, OverlappingLeaderboardsCountOnceAndRestoreThePlayersOwnResults) {
  launchToHub();
  clearStages(*this, 1, 1);
  enterCountry(*this);
  returnFromDay("region_1_1");
  // Spoils the phone's copy of the result, so the values checked at the end can only have come
  // from the leaderboard's answer.
  db().run("UPDATE regionTable SET beatBoss = 0, currentMax = 9999 WHERE regionId = 'region_1_1'");

  // Both answers take 3 s, while returnFromDay waits 1 s, so the second request leaves before the
  // first is answered. One photo, not two, must stand at the stage.
  phone.http.expect("classes/HighScore", Fate::delayed(3s), 2);
  returnFromDay("region_1_1");
  returnFromDay("region_1_1");
  wait(3s);
  const auto photos = shown(object("region_1_1").parent());
  EXPECT_EQ(std::ranges::count(photos, "photo", &DisplayObject::name), 1);
  const RegionRecord first = getRegion(db(), "region_1_1").value();
  EXPECT_TRUE(first.beatBoss);
  EXPECT_EQ(first.currentMax, first.target);
}

TEST_F(Hub, TheDailyDiamondIsDueAfter24HoursAndPaidOnce) {
  launchToHub();
  const int diamonds = db().getTotalDiamond();
  // Half an hour short of the 24, less the seconds that pass in between, which gives 00:29:5x. A
  // tap then tells the time left in a toast and pays nothing.
  goAway(23h + 30min);
  wait(2s);
  EXPECT_THAT(countdown(), testing::StartsWith("00:29:5"));
  tapObject("dailyDiamondBtn");
  EXPECT_THAT(game().ui.toasts.shown(), ElementsAre(HasSubstr("00:29:5")));
  EXPECT_EQ(db().getTotalDiamond(), diamonds);

  goAway(30min);
  wait(3s);
  EXPECT_EQ(countdown(), text("redeem"));
  // The first tap pays and starts a new wait, so the second must leave the total at one more than
  // before.
  for (int taps = 0; taps < 2; ++taps) {
    tapObject("dailyDiamondBtn");
    wait(3s);
  }
  EXPECT_TRUE(hud().isShown());
  EXPECT_EQ(hud().diamondCountText->text(), std::to_string(diamonds + 1));
  EXPECT_THAT(phone.notifications.scheduled, SizeIs(testing::Ge(2)));

  // After a new launch the diamond is still paid and the wait still runs, so both were stored.
  launchToHub();
  EXPECT_EQ(db().getTotalDiamond(), diamonds + 1);
  EXPECT_THAT(countdown(), testing::StartsWith("23:59:"));
}

TEST_F(Hub, StaminaRefillsOnTheHudWhichCountsDownOnlyWhileItIsShort) {
  launchToHub();
  wait(2s);
  EXPECT_EQ(hud().coolDownClock->text(), "");
  game().stamina.reduceStamina(2);
  // A point takes 600 s. After 534 s away and 1 s of waiting, 65 s are left, shown as 1:05, or
  // 1:06 with the fractions of a second. The next 67 s then bring the bar from 18 to 19.
  goAway(534s);
  wait(1s);
  EXPECT_EQ(hud().staminaNumText->text(), "18");
  EXPECT_THAT(hud().coolDownClock->text(), testing::AnyOf("1:05", "1:06"));
  wait(67s);
  EXPECT_EQ(hud().staminaNumText->text(), "19");

  // A gift fills the bar while the wait for the next point still runs.
  game().stamina.addStamina(1);
  // The bar is full at 20, so the countdown must vanish although the time for the next point has
  // not run out.
  wait(2s);
  EXPECT_EQ(hud().staminaNumText->text(), "20");
  EXPECT_EQ(hud().coolDownClock->text(), "");
}

TEST_F(Hub, AnOfflineStartGivesNoGiftsAndEvenAnEmptyMapStands) {
  launchToHub();
  db().run("DELETE FROM regionTable");
  // As if no reward had ever been claimed here: even a new player gets nothing without the backend.
  db().run("UPDATE dailyRewardTable SET claimTime = 0");
  const int stock = getItem(db(), "ingredient_12")->quantity;
  phone.http.online = false;
  // A day later a reward would be due, but it depends on the backend, which cannot be reached.
  phone.system.advance(24h);
  enterByTheDoors();
  wait(2s);
  EXPECT_TRUE(isAt(scene::mainMenuController));
  EXPECT_FALSE(state().hasDailyGacha);
  EXPECT_EQ(getItem(db(), "ingredient_12")->quantity, stock);
  press("closeBtn");
  wait(1s);
  // A drag over a map without a single country, which has nothing to bring to the front and must
  // simply be survived.
  drag({400, 160}, {200, 160});

  press("inviteBtn");
  wait(1s);
  // The invite code comes from the phone's own settings, so it can be read offline. Sharing it
  // does need a connection, and says so in a toast.
  EXPECT_TRUE(showsText(db().dbSettings.defaultUsername.value()));
  drag({285, 280}, {285, 100}, 1s);
  press("btn_sms");
  EXPECT_THAT(game().ui.toasts.shown(), ElementsAre(text("noconnection")));
}

TEST_F(Hub, EachButtonLeadsToItsScreenOrScrollAndTheBackKeyComesBackBeforeAsking) {
  launchToHub();
  // Pairs each control with the scene it must open. The back key has to return to the hub from
  // each, with the HUD and the lower buttons in place again.
  const std::pair<const char*, std::string_view> ways[] = {
      {"gachaBtn", scene::gachaController},       {"collectionBtn", scene::libraryController},
      {"iapBtn", scene::iapController},           {"treasureBtn", scene::treasureController},
      {"settingsBtn", scene::settingsController}, {"storeBtn", scene::storeController},
      {"sensei_bg", scene::senseiController},     {"staminaBarGroup", scene::refillStaminaController}};
  for (const auto& [control, destination] : ways) {
    press(control);
    waitFor(destination);
    wait(1s);
    pressBackKey();
    waitFor(scene::mainMenuController);
    wait(600ms);
    EXPECT_TRUE(hud().isShown() && shows("storeBtn") && shows("staminaBarGroup")) << control;
  }
  // The scrolls are part of the hub and not scenes of their own. The first back key closes the
  // scroll, and no alert may be waiting, since that key must not also ask about leaving.
  for (const char* scroll : {"newsletterBtn", "inviteBtn"}) {
    press(scroll);
    wait(1s);
    ASSERT_TRUE(shows("closeBtn") && !hud().isShown()) << scroll;
    pressBackKey();
    wait(1s);
    EXPECT_TRUE(!shows("closeBtn") && hud().isShown()) << scroll;
    EXPECT_EQ(phone.alerts.waiting(), 0u) << scroll;
  }
  // On the bare map the back key does ask. Button 1 stays and button 0 leaves, and staying is
  // tried first because leaving ends the run.
  for (const int button : {1, 0}) {
    pressBackKey();
    phone.alerts.answer(button);
    EXPECT_EQ(phone.system.exitRequested, button == 0);
  }
}

/// Everything below an object, whether it is on the screen or not.
template <class Object>
std::vector<Object*> allBelow(const DisplayObject& root) {
  // Found from the top down, a parent before its children, and without the root itself. The
  // pointers belong to the tree and hold only as long as it stands.
  std::vector<Object*> found;
  if (const auto* group = dynamic_cast<const Group*>(&root)) {
    for (const auto& child : group->children()) {
      if (auto* match = dynamic_cast<Object*>(child.get())) found.push_back(match);
      // Goes on below a match too, so a wanted object inside another one is not missed.
      for (Object* below : allBelow<Object>(*child)) found.push_back(below);
    }
  }
  return found;
}

// An edition other than the world's has places of its own on the world's map: its countries show its own pictures, and
// every stage shows its own restaurant under a name from the edition's own texts, never a place of the world's.
using StagesLook = std::function<void(const std::string& country, const std::vector<LocationButton*>& stages)>;

/// Unlocks every country of an edition, shows the map's countries, then opens each country and shows the stages of
/// each as they stand on its carousel.
void forEachCountry(const RigOptions& options, const std::function<void(GameRig&)>& lookAtMap, const StagesLook& look) {
  GameRig rig(options);
  rig.launchToHub();
  for (const Region& country : getRegions(rig.db())) unlockCountry(rig.db(), country.refName);
  // The map was built before the countries were unlocked, so the game is closed and started again
  // to show them open.
  rig.quit();
  rig.launchToHub();
  lookAtMap(rig);
  for (int number = 1; number <= 4; ++number) {
    const std::string country = "region_" + std::to_string(number);
    // A country must stand in front before it can be entered.
    rig.shown<CountryList>().front()->slideToCountry(number);
    rig.wait(1s);
    enterCountry(rig, country);
    // On failure this returns from the helper alone; the remaining countries are skipped and the
    // calling test goes on.
    ASSERT_FALSE(rig.shown<LocationList>().empty()) << testing::PrintToString(rig.texts());
    // allBelow also takes in the stages that lie off the screen, which shown() would leave out.
    look(country, allBelow<LocationButton>(*rig.shown<LocationList>().front()));
    rig.tapObject("backBtn");
    rig.wait(1s);
  }
}

TEST(Map, EachEditionNamesItsStagesAndShowsItsCountriesAsItsOwnPicturesShowThem) {
  // The path is relative, so the tests must run from the directory that holds assets.
  const auto texts = [](const std::string& file) {
    return nlohmann::json::parse(std::ifstream("assets/content/texts/" + file + ".json"));
  };
  const auto world = texts("stages");
  for (const std::string edition : {"japan", "korea", "taiwan", "china"}) {
    SCOPED_TRACE(edition);
    const auto own = texts("stages_" + edition);
    const std::string language = edition == "japan" ? "ja" : "en";
    const auto lookAtMap = [](GameRig& rig) {
      // Pictures are told apart by the sheet they were loaded from. One frame of the world's sheet
      // is enough to know that source, and nothing on the countries of an edition may come from
      // it.
      const auto worldPictures = rig.stage().assets.sheet("country/country_world")["japan"].source;
      const auto countries = rig.shown<CountryButton>();
      // Without a country the loop below would check nothing and still pass.
      ASSERT_FALSE(countries.empty());
      for (const CountryButton* country : countries) {
        for (const Image* picture : allBelow<Image>(*country)) {
          EXPECT_NE(picture->frame().source, worldPictures) << country->name << " shows " << picture->frame().name;
        }
      }
    };
    forEachCountry(
        {.edition = edition}, lookAtMap, [&](const std::string& country, const std::vector<LocationButton*>& stages) {
          for (const LocationButton* stage : stages) {
            const std::string& id = stage->region().regionId;
            std::vector<std::string> words, frames;
            for (const Text* text : allBelow<Text>(*stage)) words.push_back(text->text());
            for (const Image* image : allBelow<Image>(*stage)) frames.push_back(image->frame().name);
            // An assertion, because reading a key that a constant JSON object lacks is not
            // allowed. It ends the check for this country and leaves the others to run.
            ASSERT_TRUE(own.contains(id)) << id;
            EXPECT_THAT(words, testing::Contains(own[id][language].get<std::string>())) << id;
            // Where both editions use the same name, the check above demands it, so forbidding it
            // here would contradict that.
            if (world[id][language] != own[id][language]) {
              EXPECT_THAT(words, testing::Not(testing::Contains(world[id][language].get<std::string>()))) << id;
            }
            // The picture is named after the edition, with or without the ending: for korea either
            // "korea" or "korea_off" will do.
            EXPECT_THAT(frames, testing::Contains(testing::AnyOf(edition, edition + "_off"))) << id;
          }
          // The count also makes sure that the loop above had stages to look at.
          EXPECT_EQ(stages.size(), country == "region_1" ? 21 : 20);
        });
  }
}

// The stages beside the one in front stand smaller, and their names must still be read there.
TEST(Map, EveryStageNameOfEveryEditionIsLegibleBesideTheStageInFront) {
  // The world's edition is tried in two languages, the others with the language left empty.
  for (const auto& [edition, language] : std::vector<std::pair<std::string, std::string>>{
           {"world", "en"}, {"world", "ja"}, {"japan", ""}, {"korea", ""}, {"taiwan", ""}, {"china", ""}}) {
    SCOPED_TRACE(edition + " " + language);
    forEachCountry(
        {.edition = edition, .language = language}, [](GameRig&) {},
        [](const std::string&, const std::vector<LocationButton*>& stages) {
          for (const LocationButton* stage : stages) {
            for (const Text* text : allBelow<Text>(*stage)) {
              const engine::Transform toScreen = text->toContent();
              // The length of the transform's vertical axis is the scale at which the text stands
              // on the screen. At a scale of 0.7, a font of 14 comes to 9.8 and passes, while one
              // of 12 comes to 8.4 and fails.
              EXPECT_GE(text->block().fontSize() * std::hypot(toScreen.c, toScreen.d), 8.95) << text->text();
            }
          }
        });
  }
}

}  // namespace
}  // namespace game
