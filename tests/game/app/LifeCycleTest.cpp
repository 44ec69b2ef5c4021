/*
 * Starts, leaves, resumes and ends the whole game on a simulated phone, and checks what reaches
 * the player, the saved game and the backend. The LifeCycle tests script network answers, a full
 * disk and absences, while the BundledServer tests let the game use a server whose accounts lie in
 * a file that they remove or damage. A launch within a test stands for a new start on the same
 * phone, so what a later start finds must have been stored. A scripted answer has to be in place
 * before the step that sends its request.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "game/db/Journal.h"
#include "game/db/Ledger.h"
#include "game/db/Queries.h"
#include "game/online/ParseHelper.h"
#include "game/rules/GameClock.h"
#include "game/ui/Ui.h"
#include "sqlite/Database.h"
#include "support/game/GameRig.h"
#include "support/game/HubSteps.h"
#include "support/game/SqliteFiles.h"

namespace game {
namespace {

using device::Fate;

struct LifeCycle : testing::Test, GameRig {
  std::size_t logins() const { return phone.http.sent("/1/login").size(); }
};

TEST_F(LifeCycle, AFirstRunWithoutANetworkSaysSoAndEnds) {
  phone.http.online = false;
  launch();
  wait(1s);
  EXPECT_EQ(phone.alerts.current().message, text("firsttimerun"));
  // The game ends only once the player has answered.
  EXPECT_FALSE(phone.system.exitRequested);
  phone.alerts.answer(0);
  step();
  EXPECT_TRUE(phone.system.exitRequested);
  EXPECT_EQ(scenes().currentName(), "");
  // The flag stays set, so the next start counts as the first again.
  EXPECT_TRUE(db().dbSettings.isFirstTimeRun);
}

TEST_F(LifeCycle, ALaterRunReachesTheHubWithoutASyncWhenOfflineOrRefused) {
  launchToDoors();
  EXPECT_TRUE(state().loginUser);
  earn(db(), Currency::Diamond, 7);

  phone.http.online = false;
  launchToDoors();
  EXPECT_FALSE(state().loginUser);
  phone.http.online = true;
  // The refusal meets one login only; the start after it logs in again.
  phone.http.expect("/1/login", Fate::refuse());
  launchToDoors();
  EXPECT_FALSE(state().loginUser);

  launchToDoors();
  EXPECT_TRUE(state().loginUser);
  // The 7 diamonds earned before the two starts without a login are still in the total.
  EXPECT_EQ(db().getTotalDiamond(), 12);
}

TEST_F(LifeCycle, ALoginGoesOnPastAmountsThatTheGameCannotHoldAndKeepsTheSavedOnes) {
  launchToDoors();
  const int diamonds = db().getTotalDiamond();
  const auto stock = [&] { return db().value<int>("SELECT quantity FROM itemTable WHERE itemId = 'ingredient_12'"); };
  const int pieces = stock();
  ASSERT_GT(pieces, 0);
  const engine::Scope scope;
  std::optional<bool> stored;
  // Writes straight to the player's record at the backend, past the game's own checks. Both large
  // amounts exceed 2147483647, the most a 32-bit int holds, while the coins fit.
  game().backend.parse.updateObject(
      state().loginUser->objectId,
      R"({"diamond": 3000000000, "ownedIngredient": [{"id": "ingredient_12", "q": 5000000000, "inUse": 1}], "coin": 2500})",
      scope, [&](const ParseResult<Accepted>& result) { stored = result.succeeded(); });
  // The next start must not log in until the backend has taken the amounts, or it would read the
  // old record.
  ASSERT_TRUE(waitUntil([&] { return stored.has_value(); }));
  ASSERT_TRUE(*stored);

  launchToDoors();
  ASSERT_TRUE(state().loginUser);
  EXPECT_EQ(db().getTotalDiamond(), diamonds);
  EXPECT_EQ(stock(), pieces);
  // Each member is judged by itself: the coins are taken over although two others of the same
  // record are refused.
  EXPECT_EQ(db().getTotalCoin(), 2500);
  const auto refused = [](const char* member) {
    return testing::AllOf(testing::HasSubstr(member), testing::HasSubstr("out of range"));
  };
  EXPECT_THAT(phone.console.lines, testing::IsSupersetOf({refused("diamond"), refused("ownedIngredient")}));
}

TEST_F(LifeCycle, ProgressThatCannotBeSavedIsUndoneAndStopsThePlayerOnce) {
  launchToHub();
  const int diamonds = db().getTotalDiamond();
  // The file may grow no more, and each event needs room.
  db().value<int>("PRAGMA max_page_count = 1");
  // The diamonds are earned first and the event of 100,000 characters then finds no room, so each
  // round has to undo a change that had itself worked. Three failures may bring up just one alert.
  for (int attempt = 0; attempt < 3; ++attempt) {
    const Transaction transaction(db());
    earn(db(), Currency::Diamond, 7);
    registerOperation(db(), "note", std::string(100'000, 'x'));
  }
  step();

  const auto isWarning = [&](const device::Alert& alert) { return alert.message == text("savefailed"); };
  EXPECT_EQ(std::ranges::count_if(phone.alerts.asked, isWarning), 1);
  EXPECT_EQ(db().getTotalDiamond(), diamonds);
}

TEST_F(LifeCycle, WhatTheBackendRefusesForGoodHoldsNoStartUpAndWaitsInTheSavedGame) {
  launchToDoors();
  const auto countRows = [&] { return db().value<int>("SELECT COUNT(*) FROM parseCacheTable"); };
  // Counts the requests whose body holds the given text, whichever path they went to.
  const auto sentWith = [&](std::string_view part) {
    return std::ranges::count_if(phone.http.requests,
                                 [&](const auto& request) { return request.body.find(part) != std::string::npos; });
  };
  const auto refusals = [&] {
    return std::ranges::count_if(
        phone.console.lines, [](const std::string& line) { return line.starts_with("The backend refuses for good"); });
  };
  // No game can read a level that high, so the backend takes no set that lists it.
  db().run("UPDATE itemTable SET unlocked = 1, learned = 1, curLevel = 5000 WHERE itemId = 'nigiri_1'");
  earn(db(), Currency::Coin, 250);
  // From here on, each request that mentions dailyRewards gets a 400, and the rest take their
  // usual course.
  phone.http.fateOf = [](const device::HttpRequest& request) {
    if (request.body.find("dailyRewards") == std::string::npos) return Fate();
    return Fate::answer(400, R"({"code":111,"error":"dailyRewards has the wrong shape"})");
  };
  {
    // The diamond, the claimed reward and the claim meant for the backend belong in one
    // transaction, so that none is saved without the others.
    const Transaction transaction(db());
    db().addDiamond(1);
    db().run("UPDATE dailyRewardTable SET claimed = 1, claimTime = ? WHERE rewardId = 'reward_1'", phone.system.now());
    game().backend.user.claimDailyReward("diamond", 1, 1);
  }
  const int coins = static_cast<int>(db().getTotalCoin());
  const int diamonds = db().getTotalDiamond();
  const int rows = countRows();

  phone.console.lines.clear();
  launchToDoors();
  EXPECT_TRUE(state().loginUser);
  // One refusal is for the set that lists the impossible level, the other for the claim. Neither
  // may block the login or be dropped: the rows and the pending claim are still there, and the
  // totals are as before.
  EXPECT_EQ(refusals(), 2);
  EXPECT_EQ(countRows(), rows);
  EXPECT_EQ(db().dbSettings.pendingClaims.size(), 1u);
  EXPECT_EQ(std::tuple(static_cast<int>(db().getTotalCoin()), db().getTotalDiamond()), std::tuple(coins, diamonds));

  // The next push and the next sync try again, and the log names nothing twice.
  const auto pushes = sentWith("sushiLevel");
  const auto claims = sentWith("dailyRewards");
  game().backend.pusher.pushChanges();
  // An absence of 601 s is just long enough to cause a sync. With the push above, that makes at
  // least two more tries for the levels and one for the claim.
  goAway(601s);
  wait(5s);
  EXPECT_EQ(refusals(), 2);
  EXPECT_GE(sentWith("sushiLevel"), pushes + 2);
  EXPECT_GE(sentWith("dailyRewards"), claims + 1);

  // With a level that the backend accepts and no more scripted refusals, the waiting rows and the
  // claim can drain.
  db().run("UPDATE itemTable SET curLevel = 5 WHERE itemId = 'nigiri_1'");
  phone.http.fateOf = [](const auto&) { return Fate(); };
  goAway(601s);
  EXPECT_TRUE(waitUntil([&] { return countRows() == 0 && db().dbSettings.pendingClaims.empty(); }));
  launchToDoors();
  // The backend now has the claim too, and the start must not pay its diamond a second time.
  EXPECT_EQ(std::tuple(static_cast<int>(db().getTotalCoin()), db().getTotalDiamond()), std::tuple(coins, diamonds));
  EXPECT_EQ(state().loginUser->dailyRewards, std::vector{1});
}

TEST_F(LifeCycle, OnAFullDiskEveryActionSaysThatItIsNotSavedAndAStartSaysWhy) {
  Disk disk(phone.folders.documents);
  launchToHub();
  open(scene::storeController);
  wait(1s);
  const auto press = [&](std::string_view name) {
    tapObject(name);
    // The wait lets the screen settle before the next tap or count.
    wait(1200ms);
  };
  press("decorationBtn");
  press("decoration_101_1");
  // Taken while saving still works, as the amount that each failed purchase must leave unchanged.
  const double coins = db().getTotalCoin();
  const auto alerts = [&] {
    return std::ranges::count(phone.alerts.asked, text("savefailed"), &device::Alert::message);
  };
  const auto toasts = [&] { return std::ranges::count(game().ui.toasts.shown(), text("savefailed")); };

  disk.setFull(true);
  press("learnBtn");
  // The first failure brings an alert, and later ones in the same run only a toast. That is why no
  // toast may show yet, and why the count of alerts stays at one below.
  EXPECT_EQ(alerts(), 1);
  phone.alerts.answer(0);
  wait(3s);
  ASSERT_EQ(toasts(), 0);
  for (int attempt = 0; attempt < 2; ++attempt) {
    press("learnBtn");
    // One toast at a time.
    EXPECT_EQ(toasts(), 1);
  }
  EXPECT_EQ(alerts(), 1);
  EXPECT_EQ(db().getTotalCoin(), coins);
  // The dialog stays open after a failure, so the same button can be pressed again once there is
  // room.
  EXPECT_TRUE(isAt(scene::confirmBuyController));

  disk.setFull(false);
  press("learnBtn");
  // The purchase costs 200 and is paid once, although the button was pressed four times in all.
  EXPECT_EQ(db().getTotalCoin(), coins - 200);
  quit();

  disk.setFull(true);
  // A start on a full disk throws instead of going on without a saved game, and the message
  // carries the cause. It does no harm to what was saved: the start after it finds the purchase.
  EXPECT_THAT([&] { launch(); }, testing::ThrowsMessage<sqlite::DatabaseError>(testing::HasSubstr("disk is full")));
  disk.setFull(false);
  launchToDoors();
  EXPECT_EQ(db().getTotalCoin(), coins - 200);
}

TEST_F(LifeCycle, OnlyAnAbsenceOfOverTenMinutesClosesTheDoorsAndSyncs) {
  launchToHub();
  const auto before = logins();
  // Exactly ten minutes is still short; the limit is passed at 601 s.
  goAway(600s);
  wait(1s);
  EXPECT_EQ(logins(), before);

  // The delay keeps the sync running long enough for the doors to be seen closed.
  phone.http.expect("levelData", Fate::delayed(1s));
  phone.system.advance(1h);
  goAway(601s);
  EXPECT_FALSE(game().ui.doors.isOpen());
  EXPECT_TRUE(waitUntil([&] { return game().ui.doors.isOpen(); }));
  EXPECT_EQ(logins(), before + 1);
  // The phone's clock jumped by an hour while the game ran, and after the sync the game's clock
  // agrees with it again.
  EXPECT_NEAR(game().clock.getTime(), phone.system.now(), 2);
}

TEST_F(LifeCycle, AResumeAsksForAnAdvertUnlessThePlayerIsBuying) {
  launchToHub();
  const int before = phone.interstitials.requests;
  goAway(1s);
  EXPECT_EQ(phone.interstitials.requests, before + 1);
  // Naming the overlay in the state is enough to count as buying, so no dialog needs to be opened.
  state().overlayName = "iapController";
  goAway(1s);
  EXPECT_EQ(phone.interstitials.requests, before + 1);
}

TEST_F(LifeCycle, AResumeDuringTheFirstSyncMakesNoSecondAccount) {
  phone.http.expect("POST /1/users", Fate::delayed(1s));
  launch();
  // The answer to the sign-up takes 1 s, so the player leaves and returns while it is still
  // awaited. A resume that started its own sync would send a second request.
  wait(200ms);
  goAway(5s);
  waitFor(scene::mainMenuController);
  EXPECT_EQ(phone.http.sent("POST /1/users").size(), 1u);
}

TEST_F(LifeCycle, AResumeAfterARefusedFirstSignUpOpensTheDoorsAgain) {
  phone.http.expect("POST /1/users", Fate::refuse());
  launchToDoors();
  tap(stage().screen.center());
  ASSERT_TRUE(waitUntil([&] { return game().ui.doors.isOpen(); }));
  // Five seconds would normally be too short an absence to close the doors. Here the first sync
  // has never succeeded, so the resume makes up for it, and the flag for the first run is cleared
  // at last.
  goAway(5s);
  EXPECT_FALSE(game().ui.doors.isOpen());
  EXPECT_TRUE(waitUntil([&] { return game().ui.doors.isOpen(); }));
  EXPECT_FALSE(db().dbSettings.isFirstTimeRun);
}

/// The server's file, as the game leaves it when it ends.
std::filesystem::path serverFile(GameRig& rig) {
  auto file = rig.phone.folders.documents / "backend.db";
  // SQLite keeps recent writes in these side files. Left beside a file that is then replaced, they
  // could be applied to the wrong content; removed while the game runs, they could take saved
  // accounts with them, so callers quit first. Removing a file that is not there is no error.
  for (const char* ending : {"-wal", "-shm"}) std::filesystem::remove(file.string() + ending);
  return file;
}

/// All that the backend keeps of the player, as the saved game has it.
auto progressOf(DbManager& db) {
  const ChangeSet snapshots = getAllOperations(db);
  // Callers rely on this order: elements 0 to 4 are coins, diamonds, pal points, fridge slots and
  // experience, and are picked out by index. The lists make two results equal only if the items
  // match too.
  return std::tuple(db.getTotalCoin(), db.getTotalDiamond(), db.getTotalPalPoint(), db.getTotalFridgeSlot(),
                    db.getUserXp(), db.all<std::string>("SELECT parseId FROM dishes WHERE unlocked = 1"),
                    snapshots.lists.ownedDeco, snapshots.lists.ownedIngredient, snapshots.lists.sushiLevel);
}

/// What loses a player's account for good.
const std::pair<const char*, std::function<void(GameRig&)>> kAccountLosses[] = {
    {"the server's file", [](GameRig& rig) { std::filesystem::remove(serverFile(rig)); }},
    {"the password", [](GameRig& rig) { rig.phone.credentials.secrets.clear(); }}};

/// Starts again after the account's loss, which the game tells of as it makes an account anew that holds the saved
/// game.
testing::AssertionResult startsAnewAfter(GameRig& rig, const std::function<void(GameRig&)>& lose) {
  // Needs a logged-in player: value() throws if the last start did not log in.
  const std::string account = rig.state().loginUser.value().objectId;
  const auto progress = progressOf(rig.db());
  // The game has to end before the loss, since it may still hold or write what lose removes.
  rig.quit();
  lose(rig);
  rig.launchToDoors();
  // Being logged in is not enough, as the old account would pass too; the id has to differ.
  if (!rig.state().loginUser || rig.state().loginUser->objectId == account) {
    return testing::AssertionFailure() << "no new account";
  }
  if (rig.phone.alerts.current().message != rig.text("accountrenewed")) {
    return testing::AssertionFailure() << "the player is not told";
  }
  rig.phone.alerts.answer(0);
  if (progressOf(rig.db()) != progress) return testing::AssertionFailure() << "the saved game has changed";
  return testing::AssertionSuccess();
}

TEST(BundledServer, AnAccountThatIsGoneIsMadeAnewFromTheSavedGameAndThePlayerIsToldOnce) {
  for (const auto& [lost, lose] : kAccountLosses) {
    SCOPED_TRACE(lost);
    GameRig rig({.usesBundledServer = true});
    rig.launchToDoors();
    DbManager& db = rig.db();
    // A player who has claimed a daily reward gets no first-time gift at a later start.
    db.run("UPDATE dailyRewardTable SET claimTime = ? WHERE rewardId = 'reward_1'", rig.phone.system.now());
    // The half coin shows that fractions survive the way to the new account and back.
    earn(db, Currency::Coin, 250.5);
    earn(db, Currency::PalPoint, 5);
    earnXp(db, 1200);
    ASSERT_TRUE(tryPay(db, Currency::Diamond, 1, [&] { addFridgeSlots(db, 3); }));
    const ItemRecord dish = getItem(db, "nigiri_1").value();
    registerNewSushi(db, dish);
    changeStock(db, "ingredient_3", 30);
    db.run("UPDATE itemTable SET unlocked = 1, learned = 1, curLevel = 2 WHERE itemId = 'nigiri_1'");
    db.run("UPDATE itemTable SET inUse = 1 WHERE itemId = 'ingredient_3'");
    db.run("UPDATE decorationTable SET unlocked = 1, inUse = 1 WHERE itemId = 'decoration_401_1'");
    // This start logs in with all the progress in place, so the old account is the one in use when
    // it gets lost.
    rig.launchToDoors();
    const std::string account = rig.state().loginUser.value().objectId;
    const auto progress = progressOf(rig.db());
    ASSERT_TRUE(startsAnewAfter(rig, lose));

    // The next start takes over what the new account holds.
    rig.launchToDoors();
    // The record is what the backend returned at this login, so these checks prove that the saved
    // game was uploaded, not merely kept on the phone.
    const UserRecord& record = rig.state().loginUser.value();
    EXPECT_NE(record.objectId, account);
    EXPECT_EQ(std::tuple(record.coin, record.diamond, record.palPoint, record.fridgeCap, record.userXp),
              std::tuple(std::get<0>(progress), std::get<1>(progress), std::get<2>(progress), std::get<3>(progress),
                         std::get<4>(progress)));
    EXPECT_THAT(record.learnedSushi.value(), testing::Contains(dish.parseId));
    EXPECT_THAT(record.sushiLevel.value(), testing::Contains(SushiLevel{dish.parseId, 2}));
    EXPECT_THAT(record.ownedDeco.value(), testing::Contains(OwnedDeco{"decoration_401_1", true}));
    EXPECT_THAT(record.ownedIngredient.value(), testing::Contains(OwnedIngredient{"ingredient_3", 30, true}));
    EXPECT_EQ(progressOf(rig.db()), progress);
    // Counts all alerts since the rig was made, so the start after the renewal has not told the
    // player again.
    EXPECT_EQ(rig.phone.alerts.asked.size(), 1u);
  }
}

// The social network keeps its identities in the server's file, and the device their secrets with the password.
TEST(BundledServer, ALinkedPlayerWhoseAccountIsGoneIsMadeAnewFromTheSavedGameAndMayLinkAgain) {
  for (const auto& [lost, lose] : kAccountLosses) {
    SCOPED_TRACE(lost);
    GameRig rig({.usesBundledServer = true});
    rig.launchToHub();
    linkAccount(rig, "Ann");
    ASSERT_TRUE(rig.db().isFacebookLogin());
    earn(rig.db(), Currency::Coin, 777);
    changeStock(rig.db(), "ingredient_3", 30);
    // Brings the earnings and the reward of the first link into the login before the progress is
    // noted.
    rig.launchToDoors();
    const auto progress = progressOf(rig.db());
    ASSERT_TRUE(startsAnewAfter(rig, lose));
    const std::string renewed = rig.state().loginUser->objectId;
    // The renewed account starts out unlinked, as the old identity has gone with the file or its
    // secret with the password.
    EXPECT_FALSE(rig.db().isFacebookLogin());

    rig.launchToHub();
    EXPECT_EQ(rig.state().loginUser.value().objectId, renewed);
    // The hub offers the link and its reward again.
    linkAccount(rig, "Ann");
    EXPECT_TRUE(rig.db().isFacebookLogin());
    rig.launchToDoors();
    // Linking joins the identity to the renewed account; it neither makes another nor brings the
    // old one back.
    EXPECT_EQ(rig.state().loginUser.value().objectId, renewed);
    auto linked = progress;
    // Element 1 is the diamonds. The link pays its reward again, and nothing else in the progress
    // may change.
    std::get<1>(linked) += rig.game().config.levelDesign.facebookLoginReward;
    EXPECT_EQ(progressOf(rig.db()), linked);
    EXPECT_EQ(rig.phone.alerts.asked.size(), 1u);
  }
}

// A refusal that may pass is a failed login; only the answer that the network knows no such identity unlinks.
TEST(BundledServer, ALinkedPlayerStaysLinkedToTheAccountThroughEveryRefusalButThatOfAnIdentityGone) {
  // The status alone does not decide: 404 appears twice, and only the one with code 191 means that
  // the identity is gone. Empty bodies and one without a code must count as passing failures too.
  const struct {
    int status;
    const char* body;
    bool isGone;
  } answers[] = {
      {400, R"({"code":111,"error":"the secret is too short"})", false},
      {401, R"({"code":190,"error":"the access token is invalid"})", false},
      {404, R"({"code":108,"error":"no such path"})", false},
      {408, "", false},
      {413, R"({"code":116,"error":"too large"})", false},
      {429, R"({"error":"slow down"})", false},
      {500, "", false},
      {404, R"({"code":191,"error":"a new identity needs a name"})", true},
  };
  for (const auto& [status, body, isGone] : answers) {
    SCOPED_TRACE(testing::Message() << status << " " << body);
    GameRig rig({.usesBundledServer = true});
    rig.launchToHub();
    linkAccount(rig, "Ann");
    rig.launchToDoors();
    const std::string account = rig.state().loginUser.value().objectId;
    rig.quit();
    // The answer is set after quitting and meets a single request, so the next start reaches the
    // real server again.
    rig.phone.http.expect("POST /social/session", Fate::answer(status, body));
    rig.launchToDoors();
    EXPECT_EQ(rig.db().isFacebookLogin(), !isGone);
    if (isGone) {
      EXPECT_EQ(rig.phone.alerts.current().message, rig.text("accountrenewed"));
      EXPECT_NE(rig.state().loginUser.value().objectId, account);
      // The checks below are for an account that was kept, and this one was replaced.
      continue;
    }
    // A passing refusal costs only this start its login. The link stays, the next start finds the
    // same account, and no alert is raised.
    EXPECT_FALSE(rig.state().loginUser);
    rig.launchToDoors();
    EXPECT_TRUE(rig.db().isFacebookLogin());
    EXPECT_EQ(rig.state().loginUser.value().objectId, account);
    EXPECT_TRUE(rig.phone.alerts.asked.empty());
  }
}

TEST(BundledServer, AFileOfAccountsThatCannotBeOpenedIsNamedAndTheSavedGamePlaysOn) {
  GameRig rig({.usesBundledServer = true});
  rig.launchToDoors();
  earn(rig.db(), Currency::Diamond, 7);
  const int diamonds = rig.db().getTotalDiamond();
  rig.quit();
  const auto file = serverFile(rig);
  const std::string damaged(4096, 'x');
  // The unnamed stream closes at the end of the statement, so the bytes are on disk before the
  // game starts. A run of x has no SQLite header and cannot be opened as a database.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << damaged;

  rig.launchToDoors();
  EXPECT_EQ(rig.phone.alerts.current().message, rig.text("serveraccountsdamaged", file.string()));
  EXPECT_FALSE(rig.state().loginUser);
  EXPECT_EQ(rig.db().getTotalDiamond(), diamonds);
  rig.quit();
  std::ifstream stored(file, std::ios::binary);
  // The game must leave the damaged file byte for byte as it was, neither repairing it nor putting
  // a new one in its place. It is read after quitting, when nothing more can be written.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stored), {}), damaged);
}

TEST(BundledServer, KeepsTheAccountOfEveryEditionBetweenRuns) {
  for (const char* edition : {"world", "japan", "korea", "taiwan", "china"}) {
    GameRig rig({.edition = edition, .usesBundledServer = true});
    rig.launchToDoors();
    const std::string account = rig.state().loginUser.value().objectId;
    // Ending the run first means that the second login has only stored data to go by.
    rig.quit();
    rig.launchToDoors();
    EXPECT_EQ(rig.state().loginUser.value().objectId, account) << edition;
  }
}

}  // namespace
}  // namespace game
