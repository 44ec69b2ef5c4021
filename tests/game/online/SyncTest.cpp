/*
 * Syncs a saved game with the real server and checks that progress counts exactly once on both
 * sides. Gains wait as rows in the journal; a push or a sync sends them as a change set, and the
 * rows go once the backend has confirmed it. The tests lose, delay or garble chosen requests,
 * often relaunch the game in between, and then compare the local balances with the server's
 * record. sync() also gives false while an answer is still under way, so some tests call wait()
 * and look again.
 */
#include "OnlineTest.h"
#include "device/Files.h"

namespace game {
namespace {

using device::Fate;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr char kSignUp[] = "POST /1/users";
constexpr char kLogin[] = "GET /1/login";
// Matches every update of a user record: change sets, reward claims and the version alike.
constexpr char kUpdate[] = "PUT /1/users";
constexpr char kLevelData[] = "levelData";

struct SyncTest : OnlineTest {
  DbManager& db() { return player.db(); }
  // The order is coins, diamonds, pal points, fridge slots, XP, and the expected tuples rely on
  // it.
  auto balances() {
    return std::tuple(db().getTotalCoin(), db().getTotalDiamond(), db().getTotalPalPoint(), db().getTotalFridgeSlot(),
                      db().getUserXp());
  }

  // A delayed answer, or a retry that is due later, is still open after this and needs
  // player.wait().
  void push() {
    player.online().pusher.pushChanges();
    player.phone.settle();
  }

  /// Something of every kind that the backend keeps.
  void playForAWhile() {
    earn(db(), Currency::Coin, 250.5);
    earn(db(), Currency::PalPoint, 5);
    earnXp(db(), 1200);
    // Each call spends one of the five diamonds that a new account has, so a test that earns no
    // others can call this five times at most.
    ASSERT_TRUE(tryPay(db(), Currency::Diamond, 1, [&] { addFridgeSlots(db(), 3); }));
    registerNewSushi(db(), getItem(db(), "nigiri_1").value());
    learnDish(db(), "nigiri_1");
    changeStock(db(), "ingredient_3", 30);
    db().run("UPDATE itemTable SET inUse = 1, curLevel = 2 WHERE itemId IN ('ingredient_3', 'nigiri_1')");
    db().run("UPDATE decorationTable SET unlocked = 1, inUse = 1 WHERE itemId = 'decoration_401_1'");
  }

  // Two whiles, for example, give 1501 coins, 3 diamonds, 60 pal points, 15 slots and 2400 XP.
  // Half a coin is exact in binary, so the coins can be compared without a tolerance.
  void expectProgressOf(int whiles) {
    EXPECT_EQ(balances(),
              std::tuple(1000 + 250.5 * whiles, 5 - whiles, 50 + 5 * whiles, 9 + 3 * whiles, 1200 * whiles));
    EXPECT_THAT(getOwnedIngredients(db()), ElementsAre(OwnedIngredient{"ingredient_3", 30 * whiles, true}));
    const ItemRecord dish = getItem(db(), "nigiri_1").value();
    EXPECT_TRUE(dish.unlocked && dish.learned && dish.curLevel == 2);
    EXPECT_TRUE(getDecoration(db(), "decoration_401_1")->inUse);
  }

  /// Syncs a blank saved game into the same account, so that all it has comes from the backend.
  void expectBackendToHold(int whiles) {
    // The name is copied out before the run that owns the database ends, and the run ends before
    // its file is removed. The name is enough to sign in again, because the phone's credentials
    // keep the password outside the saved game.
    const auto username = db().dbSettings.defaultUsername;
    player.run.reset();
    std::filesystem::remove(player.phone.folders.documents / "data.db");
    player.relaunch();
    db().set(&DbSettings::defaultUsername, username);
    ASSERT_TRUE(player.sync());
    expectProgressOf(whiles);
  }
};

TEST_F(SyncTest, AFirstRunMakesAnAccountAndFetchesTheGame) {
  ASSERT_TRUE(player.sync());
  const std::string username = db().dbSettings.defaultUsername.value();
  EXPECT_EQ(player.run->loginUser->username, username);
  EXPECT_FALSE(db().dbSettings.isFirstTimeRun);
  EXPECT_EQ(balances(), std::tuple(1000, 5, 50, 9, 0));
  EXPECT_EQ(getRegion(db(), "region_4_20")->location, 20);
  EXPECT_EQ(getRegion(db(), "region_4")->location, std::nullopt);
  EXPECT_EQ(getItem(db(), "temaki_105")->imgName, "seaweed_rice_tuna");
  EXPECT_TRUE(db().first<IapRecord>("SELECT * FROM iapTable WHERE imgName = 'diamond1'")->diamonds());
  EXPECT_FALSE(db().first<IapRecord>("SELECT * FROM iapTable WHERE value = 'wasabipack'")->diamonds());
  EXPECT_DOUBLE_EQ(db().value<double>("SELECT SUM(odd) FROM gachaTable WHERE currency = '1diamond'"), 100);
  EXPECT_EQ(player.lastBody(kLevelData)["isForced"], true);
  EXPECT_EQ(player.lastBody(kUpdate), (nlohmann::json{{"currentVersion", 1}}));

  player.relaunch();
  // The file on disk names the account but must not contain its password.
  const auto savedFile = device::readFile(player.phone.folders.documents / "data.db").value();
  EXPECT_NE(savedFile.find(username), std::string::npos);
  EXPECT_EQ(savedFile.find(player.phone.credentials.secrets.at(username)), std::string::npos);

  ASSERT_TRUE(player.sync());
  EXPECT_THAT(http.sent(kSignUp), SizeIs(1));
  EXPECT_THAT(http.sent(kUpdate), SizeIs(1));
  EXPECT_EQ(player.lastBody(kLevelData)["isForced"], false);
}

TEST_F(SyncTest, EachLaterSyncLeavesBothSidesWithAllTheProgress) {
  ASSERT_TRUE(player.sync());
  playForAWhile();
  player.relaunch();
  ASSERT_TRUE(player.sync());
  expectProgressOf(1);

  // As after a long absence, within the same run.
  playForAWhile();
  ASSERT_TRUE(player.sync());
  expectProgressOf(2);
  EXPECT_THAT(journalOf(db()), IsEmpty());
  expectBackendToHold(2);
}

TEST_F(SyncTest, WhatWaitsInTheJournalIsNotTakenFromThePlayer) {
  ASSERT_TRUE(player.sync());
  earnXp(db(), 1200);
  earn(db(), Currency::PalPoint, 5);
  ASSERT_TRUE(player.sync());
  // This sync sent nothing: the record still has 0 XP. The balances are therefore the backend's
  // values plus the waiting rows, 50 + 5 pal points and 0 + 1200 XP.
  EXPECT_EQ(balances(), std::tuple(1000, 5, 55, 9, 1200));
  EXPECT_THAT(journalOf(db()), SizeIs(2));
  EXPECT_EQ(player.record().userXp, 0);
}

TEST_F(SyncTest, ProgressMadeOfflineWaitsForTheNextSync) {
  ASSERT_TRUE(player.sync());
  player.relaunch();
  std::vector<bool> connected;
  // The last round leaves the phone offline for the steps that follow.
  for (const bool online : {true, false}) {
    http.online = online;
    player.online().isConnected(player.run->scope, [&](bool answer) { connected.push_back(answer); });
    player.phone.settle();
  }
  EXPECT_THAT(connected, ElementsAre(true, false));

  http.requests.clear();
  playForAWhile();
  // Offline, a push gives up before it makes a request, and its callback must not run.
  player.online().pusher.pushChanges(player.run->scope, [](const auto&) { FAIL(); });
  EXPECT_THAT(http.requests, IsEmpty());

  http.online = true;
  ASSERT_TRUE(player.sync());
  expectBackendToHold(1);
}

TEST_F(SyncTest, ALostAnswerShowsTheAlertAndTheRetryFindsTheSameAccount) {
  http.expect(kSignUp, Fate::loseAnswer());
  http.expect(kLogin, Fate::loseRequest());
  http.expect(kLevelData, Fate::loseAnswer());
  EXPECT_FALSE(player.sync());
  EXPECT_FALSE(player.sync());
  EXPECT_FALSE(db().dbSettings.defaultUsername);
  // There is one alert for each failed exchange: the sign-up, the login and the level data.
  // Answering one starts the retry that meets the next failure.
  for (int alert = 0; alert < 3; ++alert) {
    EXPECT_EQ(player.phone.alerts.current().message, player.i18n("stronginternetconnection"));
    player.phone.alerts.answer(0);
    player.phone.settle();
  }
  EXPECT_EQ(player.run->syncsEnded, 2);
  EXPECT_THAT(http.sent(kSignUp), SizeIs(2));
  // The account in use has the name from the first sign-up, so the retry found that account
  // instead of making another.
  EXPECT_EQ(player.run->loginUser.value().username, nlohmann::json::parse(http.sent(kSignUp)[0].body)["username"]);
  EXPECT_EQ(player.record().objectId, player.run->loginUser->objectId);
}

TEST_F(SyncTest, ARefusedSignInEndsWithoutASyncAndCostsNothingLater) {
  http.expect(kSignUp, Fate::refuse());
  EXPECT_FALSE(player.sync());
  EXPECT_EQ(player.run->syncsEnded, 1);
  EXPECT_FALSE(db().dbSettings.defaultUsername);

  // Earned while there is no account. The sign-up carries the full balance, 5 + 3 = 8, and the
  // waiting row must not add the 3 once more.
  earn(db(), Currency::Diamond, 3);
  ASSERT_TRUE(player.sync());
  EXPECT_EQ(db().getTotalDiamond(), 8);
  EXPECT_EQ(player.record().diamond, 8);

  // A password that the backend does not know, or none, can never sign in: the saved game gets an account anew, unless
  // there is nowhere to keep its password.
  const auto username = db().dbSettings.defaultUsername;
  // Unless they are escaped, the & and = would put a second user name into the login's address.
  player.phone.credentials.secrets.begin()->second = "wrong&username=other";
  EXPECT_TRUE(player.sync());
  EXPECT_THAT(http.sent(kLogin).back().url, testing::EndsWith("&password=wrong%26username%3Dother"));
  EXPECT_NE(db().dbSettings.defaultUsername, username);
  EXPECT_EQ(player.record().diamond, 8);
  // With the storage locked no sign-up is sent, yet the sync still reports its end, the fourth
  // after the refused one, the first account and the renewed one.
  player.phone.credentials.locked = true;
  const auto signUps = http.sent(kSignUp).size();
  EXPECT_FALSE(player.sync());
  EXPECT_EQ(http.sent(kSignUp).size(), signUps);
  EXPECT_EQ(player.run->syncsEnded, 4);
}

TEST_F(SyncTest, AnOldRecordsPasswordMovesToTheProtectedStorageOnceThatTakesIt) {
  ASSERT_TRUE(player.sync());
  // Empties the protected storage but keeps a copy; the next line puts the password where an old
  // saved game has it.
  const auto secrets = std::exchange(player.phone.credentials.secrets, {});
  db().set(&DbSettings::defaultPassword, secrets.begin()->second);

  // While the storage takes nothing, the sync has to work from the old field, which may be cleared
  // only once the password has been moved.
  player.phone.credentials.locked = true;
  EXPECT_TRUE(player.sync());
  player.phone.credentials.locked = false;
  EXPECT_TRUE(player.sync());
  player.relaunch();
  EXPECT_FALSE(db().dbSettings.defaultPassword);
  EXPECT_EQ(player.phone.credentials.secrets, secrets);
}

TEST_F(SyncTest, AnUpdateCountsOnceHoweverOftenItsAnswerIsLost) {
  ASSERT_TRUE(player.sync());
  playForAWhile();
  // The update is carried out and its answer lost, then the repeat gets an unreadable answer. The
  // third send must be recognised as the same change set.
  http.expect(kUpdate, Fate::loseAnswer());
  http.expect(kUpdate, Fate::garble());
  push();
  EXPECT_THAT(journalOf(db()), IsEmpty());
  expectBackendToHold(1);
}

TEST_F(SyncTest, AnUpdateCountsOnceWhenTheGameEndsBeforeItsAnswer) {
  ASSERT_TRUE(player.sync());
  int whiles = 0;
  for (const Fate& fate : {Fate::loseAnswer(), Fate::loseRequest()}) {
    playForAWhile();
    // Four sends go out before the first pause, so this uses them all up and the game ends without
    // knowing the outcome. The backend has counted the set in the first round and not in the
    // second, and both must come out alike.
    http.expect(kUpdate, fate, 4);
    push();
    playForAWhile();
    player.relaunch();
    ASSERT_TRUE(player.sync());
    expectProgressOf(whiles += 2);
  }
  expectBackendToHold(whiles);
}

TEST_F(SyncTest, ADailyRewardCountsOnceWhateverBecomesOfItsClaim) {
  ASSERT_TRUE(player.sync());
  int day = 0;
  // The claim itself adds the 500 on the backend, and addCoin() gives the player's copy the same.
  // Both sides must therefore stay at 1000 + 500 * day.
  const auto claim = [&] {
    player.online().user.claimDailyReward("coin", 500, ++day);
    db().addCoin(500);
    player.phone.settle();
  };
  const auto expectAllClaims = [&] {
    ASSERT_TRUE(player.run->loginUser) << day;
    EXPECT_EQ(db().getTotalCoin(), 1000 + 500 * day);
    EXPECT_EQ(player.record().coin, 1000 + 500 * day);
    EXPECT_THAT(player.record().dailyRewards, SizeIs(day));
  };
  for (const Fate& fate : {Fate::loseAnswer(), Fate::loseRequest()}) {
    http.expect(kUpdate, fate, 4);
    claim();
    player.relaunch();
    player.sync();
    expectAllClaims();
  }

  // One that could not be saved together with its reward does not count.
  {
    // The failing statement undoes the whole transaction, and the claim with it. `day` is not
    // raised, so the totals expected below are the earlier ones.
    const Transaction transaction(db());
    player.online().user.claimDailyReward("coin", 500, 20);
    db().run("UPDATE noSuchTable SET claimed = 1");
  }
  player.phone.settle();
  expectAllClaims();

  // While nobody is signed in.
  player.relaunch();
  claim();
  player.sync();
  expectAllClaims();

  // After the backend has answered a login, and before that answer arrives.
  http.expect(kLogin, Fate::delayed(2s));
  // The delayed answer shows the record as it was before the claim. Taken as it is, it would
  // remove the 500 again; with four days claimed both sides must have 3000.
  player.sync();
  claim();
  player.wait(2s);
  expectAllClaims();
}

TEST_F(SyncTest, TheLastDailyRewardKeepsItsDishAndDoublesNoOtherStock) {
  ASSERT_TRUE(player.sync());
  changeStock(db(), "ingredient_3", 30);
  addIngredient(db(), "ingredient_29", 88888);
  learnDish(db(), "nigiri_31");
  player.online().user.claimDailyReward("ingredient_29", 88888, 30);
  player.phone.settle();
  player.relaunch();
  ASSERT_TRUE(player.sync());
  // Counting the claim twice would give 177776 of ingredient_29.
  EXPECT_THAT(getOwnedIngredients(db()),
              ElementsAre(OwnedIngredient{"ingredient_3", 30}, OwnedIngredient{"ingredient_29", 88888}));
  EXPECT_TRUE(getItem(db(), "nigiri_31")->learned);
}

TEST_F(SyncTest, AnInviteRewardIsNotGrantedAgainWhenItsClaimWasLost) {
  ASSERT_TRUE(player.sync());
  // Loses all the immediate sends of the first run's claim. The second run then meets a record
  // that knows nothing of the reward, and only the saved game can prevent another grant.
  http.expect(kUpdate, Fate::loseRequest(), 4);
  for (int run = 0; run < 2; ++run) {
    player.run->loginUser->inviteFriends = 5;
    player.online().invites.checkIfCollected(*player.run->loginUser);
    player.phone.settle();
    player.relaunch();
    ASSERT_TRUE(player.sync());
  }
  EXPECT_EQ(db().getTotalCoin(), 1'001'000);
}

TEST_F(SyncTest, OverlappingPushesAndASyncNeverSendARowTwice) {
  ASSERT_TRUE(player.sync());
  // Holds the first push open for two seconds, so the second push and the sync both start while
  // its rows are still unconfirmed.
  http.expect(kUpdate, Fate::delayed(2s));
  for (int i = 0; i < 2; ++i) {
    playForAWhile();
    push();
  }
  EXPECT_FALSE(player.sync());
  player.wait(2s);
  EXPECT_TRUE(player.run->loginUser);
  expectProgressOf(2);

  // Here the pushes end after the backend has answered the login, and before that answer arrives.
  http.expect(kLogin, Fate::delayed(2s));
  // The answer on its way shows the record before the next push, whose rows are gone from the
  // journal when it arrives. The sync must not set the balances back to it.
  EXPECT_FALSE(player.sync());
  playForAWhile();
  push();
  player.wait(2s);
  expectProgressOf(3);
  expectBackendToHold(3);
}

TEST_F(SyncTest, AFailingBackendIsAskedEverMoreSlowlyButForEver) {
  ASSERT_TRUE(player.sync());
  std::vector<double> sentAt;
  http.fateOf = [&](const auto&) {
    sentAt.push_back(player.run->timers.now().count());
    return sentAt.size() < 11 ? Fate::refuse() : Fate();
  };
  playForAWhile();
  push();
  player.wait(60s);
  // Four sends go out at once, then the pauses double from 250 to 4000 and stay at 5000: 7750,
  // 12750, 17750. The eleventh request is the first to be let through.
  EXPECT_THAT(sentAt, ElementsAre(0, 0, 0, 0, 250, 750, 1750, 3750, 7750, 12750, 17750));
  EXPECT_THAT(journalOf(db()), IsEmpty());
}

TEST_F(SyncTest, AMalformedLoginIsAFailureAndChangesNothing) {
  ASSERT_TRUE(player.sync());
  playForAWhile();
  push();
  // These are no JSON, no object or lack a token. The last token has a line break, which would end
  // the header that carries it and begin another.
  std::vector<std::string> bodies{
      "", "<html>", "null", "[]", R"({"objectId":"a"})", R"({"objectId":"a","sessionToken":"t\r\nX: y"})"};
  for (const char* field :
       {R"("coin":"many")", R"("diamond":"5")", R"("ownedDeco":{})", R"("sushiLevel":[3])",
        R"("ownedIngredient":[{"id":"ingredient_3"}])", R"("learnedSushi":"")", R"("inviteFriends":2)"}) {
    // A complete login with one member that cannot be read: that alone must fail the whole answer.
    bodies.push_back(std::string(R"({"objectId":"a","sessionToken":"t",)") + field + "}");
  }
  const std::string userId = player.online().parse.userId();
  for (const std::string& body : bodies) {
    http.expect(kLogin, Fate::answer(200, body));
    EXPECT_FALSE(player.sync()) << body;
  }
  // A failed sync reports its end too: one good sync and 13 bodies make 14.
  EXPECT_EQ(player.run->syncsEnded, 1 + bodies.size());
  EXPECT_EQ(player.online().parse.userId(), userId);
  expectProgressOf(1);
}

TEST_F(SyncTest, MalformedGameDataIsFetchedAgainAndNoneOfItStored) {
  // A readable beginning, with a region that would be stored if the tables were filled before the
  // whole answer had been checked.
  const std::string good = R"({"result":{"location":[{"regionId":"region_9","country":9}],)";
  http.expect(kLevelData, Fate::garble());
  http.expect(kLevelData, Fate::answer(200, R"({"result":"success"})"));
  http.expect(kLevelData,
              Fate::answer(200, good + R"("gacha":[{"objectId":"a","currency":"1diamond","odd":"half"}]}})"));
  http.expect(
      kLevelData,
      Fate::answer(200, good + R"("sushi":[{"objectId":"a","itemId":"b","type":"nigiri","imgName":"../x"}]}})"));
  // The four bad answers are used up one after the other, and the server's own comes only after a
  // pause, so the sync is not finished yet.
  EXPECT_FALSE(player.sync());
  EXPECT_TRUE(db().dbSettings.isFirstTimeRun);
  player.wait(1s);
  EXPECT_TRUE(player.run->loginUser);
  EXPECT_FALSE(getRegion(db(), "region_9"));
}

}  // namespace
}  // namespace game
