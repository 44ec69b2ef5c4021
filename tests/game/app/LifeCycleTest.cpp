#include <gmock/gmock.h>

#include "game/db/Journal.h"
#include "game/db/Ledger.h"
#include "game/online/ParseHelper.h"
#include "game/rules/GameClock.h"
#include "game/ui/Ui.h"
#include "support/game/GameRig.h"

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
  EXPECT_FALSE(phone.system.exitRequested);
  phone.alerts.answer(0);
  step();
  EXPECT_TRUE(phone.system.exitRequested);
  EXPECT_EQ(scenes().currentName(), "");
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
  phone.http.expect("/1/login", Fate::answer(404, R"({"code":101,"error":"invalid login"})"));
  launchToDoors();
  EXPECT_FALSE(state().loginUser);

  launchToDoors();
  EXPECT_TRUE(state().loginUser);
  EXPECT_EQ(db().getTotalDiamond(), 12);
}

TEST_F(LifeCycle, ProgressThatCannotBeSavedIsUndoneAndThePlayerIsToldOnce) {
  launchToHub();
  const int diamonds = db().getTotalDiamond();
  // The file may grow no more, and each event needs room.
  db().value<int>("PRAGMA max_page_count = 1");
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
  phone.http.fateOf = [](const device::HttpRequest& request) {
    if (request.body.find("dailyRewards") == std::string::npos) return Fate();
    return Fate::answer(400, R"({"code":111,"error":"dailyRewards has the wrong shape"})");
  };
  {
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
  EXPECT_EQ(refusals(), 2);
  EXPECT_EQ(countRows(), rows);
  EXPECT_EQ(db().dbSettings.pendingClaims.size(), 1u);
  EXPECT_EQ(std::tuple(static_cast<int>(db().getTotalCoin()), db().getTotalDiamond()), std::tuple(coins, diamonds));

  // The next push and the next sync try again, and the log names nothing twice.
  const auto pushes = sentWith("sushiLevel");
  const auto claims = sentWith("dailyRewards");
  game().backend.pusher.pushChanges();
  goAway(601s);
  wait(5s);
  EXPECT_EQ(refusals(), 2);
  EXPECT_GE(sentWith("sushiLevel"), pushes + 2);
  EXPECT_GE(sentWith("dailyRewards"), claims + 1);

  db().run("UPDATE itemTable SET curLevel = 5 WHERE itemId = 'nigiri_1'");
  phone.http.fateOf = [](const auto&) { return Fate(); };
  goAway(601s);
  EXPECT_TRUE(waitUntil([&] { return countRows() == 0 && db().dbSettings.pendingClaims.empty(); }));
  launchToDoors();
  EXPECT_EQ(std::tuple(static_cast<int>(db().getTotalCoin()), db().getTotalDiamond()), std::tuple(coins, diamonds));
  EXPECT_EQ(state().loginUser->dailyRewards, std::vector{1});
}

TEST_F(LifeCycle, OnlyAnAbsenceOfOverTenMinutesClosesTheDoorsAndSyncs) {
  launchToHub();
  const auto before = logins();
  goAway(600s);
  wait(1s);
  EXPECT_EQ(logins(), before);

  phone.http.expect("levelData", Fate::delayed(1s));
  phone.system.advance(1h);
  goAway(601s);
  EXPECT_FALSE(game().ui.doors.isOpen());
  EXPECT_TRUE(waitUntil([&] { return game().ui.doors.isOpen(); }));
  EXPECT_EQ(logins(), before + 1);
  EXPECT_NEAR(game().clock.getTime(), phone.system.now(), 2);
}

TEST_F(LifeCycle, AResumeAsksForAnAdvertUnlessThePlayerIsBuying) {
  launchToHub();
  const int before = phone.interstitials.requests;
  goAway(1s);
  EXPECT_EQ(phone.interstitials.requests, before + 1);
  state().overlayName = "iapController";
  goAway(1s);
  EXPECT_EQ(phone.interstitials.requests, before + 1);
}

TEST_F(LifeCycle, AResumeDuringTheFirstSyncMakesNoSecondAccount) {
  phone.http.expect("POST /1/users", Fate::delayed(1s));
  launch();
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
  goAway(5s);
  EXPECT_FALSE(game().ui.doors.isOpen());
  EXPECT_TRUE(waitUntil([&] { return game().ui.doors.isOpen(); }));
  EXPECT_FALSE(db().dbSettings.isFirstTimeRun);
}

TEST(BundledServer, KeepsTheAccountOfEveryEditionBetweenRuns) {
  for (const char* edition : {"world", "japan", "korea", "taiwan", "china"}) {
    GameRig rig({.edition = edition, .usesBundledServer = true});
    rig.launchToDoors();
    const std::string account = rig.state().loginUser.value().objectId;
    rig.quit();
    rig.launchToDoors();
    EXPECT_EQ(rig.state().loginUser.value().objectId, account) << edition;
  }
}

}  // namespace
}  // namespace game
