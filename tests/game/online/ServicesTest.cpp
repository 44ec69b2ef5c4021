/*
 * Drives the online services from a player's phone against the real server, then checks what was
 * sent and what the saved game and the server's record hold. Fates given to expect() apply to the
 * next matching requests and can lose, delay or replace an answer. A call gives an optional
 * result: an empty one means that no result was delivered by the time the phone settled, which
 * differs from a result that failed. Stage results wait in the journal until a leaderboard request
 * submits them. The reminder and push tests need no server, only a saved game and a phone whose
 * local time they set.
 */
#include "OnlineTest.h"
#include "game/online/Answers.h"
#include "game/online/NotificationHelper.h"
#include "game/rules/GameClock.h"

namespace game {
namespace {

using device::Fate;
using device::LocalNotification;
using nlohmann::json;
using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

struct LinkTest : OnlineTest {
  /// Joins the server's social network.
  FacebookIdentity newIdentity() {
    nlohmann::json session;
    // The session comes from the same server that later checks the identity, so its token is one
    // that the server knows.
    http.request({.method = "POST",
                  .url = server.address() + "/social/session",
                  .body = "name=Ann&secret=" + std::string(40, 's')},
                 player.run->scope,
                 [&](const device::HttpResponse& answer) { session = nlohmann::json::parse(answer.body); });
    // The callback fills the local `session`, so its answer must be delivered before the next line
    // reads it; at() throws on a JSON value that is still null.
    player.phone.settle();
    return {session.at("id"), session.at("access_token"), "2099-01-01T00:00:00.000Z", "Ann"};
  }

  // Binds the identity only; resultOf() supplies the remaining two arguments, the owning scope and
  // the callback.
  static std::optional<ParseResult<UserRecord>> link(OnlinePlayer& who, const FacebookIdentity& identity) {
    return who.resultOf<UserRecord>(std::bind_front(&Parse::linkingWithFacebook, &who.online().parse, identity));
  }
};

TEST_F(LinkTest, AnIdentityIsAttachedOnceAndAfterThatSignsIn) {
  ASSERT_TRUE(player.sync());
  FacebookIdentity identity = newIdentity();
  // 201 means that the identity was attached to the account already signed in. The 200 further
  // down means that it was known before: the second player is then signed in to the first one's
  // account, and both have the same user id.
  const auto linked = link(player, identity).value();
  EXPECT_TRUE(linked.succeeded() && linked.time && player.db().isFacebookLogin());
  EXPECT_EQ(linked.status, 201);

  OnlinePlayer second(server);
  ASSERT_TRUE(second.sync());
  // An empty token yields a console line and no result at all, a forged one a result that is an
  // error. Neither may leave the saved game marked as linked.
  EXPECT_FALSE(link(second, {identity.id, "", identity.expirationDate}));
  EXPECT_THAT(second.phone.console.lines, ElementsAre("Missing login data"));
  EXPECT_TRUE(link(second, {identity.id, "forged", identity.expirationDate}).value().isError);
  EXPECT_FALSE(second.db().isFacebookLogin());

  const auto signedIn = link(second, identity).value();
  EXPECT_EQ(signedIn.status, 200);
  EXPECT_EQ(signedIn.response.value().firstName, "Ann");
  EXPECT_EQ(second.online().parse.userId(), player.online().parse.userId());
  EXPECT_TRUE(second.db().isFacebookLogin());
}

TEST_F(OnlineTest, EachRequestHasItsOwnFormAndTheSessionOnlyAfterASignIn) {
  ParseHelper& online = player.online();
  const auto announcements = std::bind_front(&Community::fetchAllAnnouncements, &online.community);
  EXPECT_TRUE(player.resultOf<std::vector<AnnouncementRecord>>(announcements));
  // Announcements are fetched before any sync, hence without a session token. The query is a POST
  // with its parameters in the body, and the override header names the GET that is meant.
  const device::HttpRequest query = http.sent("POST /1/classes/Announcement").at(0);
  EXPECT_EQ(query.body, "limit=200");
  EXPECT_EQ(query.headers.at("X-HTTP-Method-Override"), "GET");
  EXPECT_EQ(query.headers.at("Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_FALSE(query.headers.contains("X-Parse-Session-Token"));

  ASSERT_TRUE(player.sync());
  // The first sync makes the account; the one after the relaunch finds it in the saved game and
  // logs in, which gives the request read below.
  player.relaunch();
  ASSERT_TRUE(player.sync());
  const device::HttpRequest login = http.sent("GET /1/login?username=").at(0);
  EXPECT_EQ(login.body, "");
  EXPECT_EQ(login.headers.at("Content-Type"), "application/x-www-form-urlencoded");

  const auto highScores = std::bind_front(&Community::getHighScores, &player.online().community);
  EXPECT_TRUE(player.resultOf<std::vector<HighScore>>(highScores).value().succeeded());
  const device::HttpRequest leaderboard = http.sent("POST /1/classes/HighScore").at(0);
  // The condition is percent-encoded JSON: the text here stands for {"user":{"$inQuery".
  EXPECT_TRUE(leaderboard.body.starts_with("where=%7B%22user%22%3A%7B%22%24inQuery%22"));
  EXPECT_TRUE(leaderboard.body.ends_with("&include=user"));
  EXPECT_FALSE(leaderboard.headers.at("X-Parse-Session-Token").empty());
}

TEST_F(OnlineTest, EachOperationTakesItsOwnStatusesAsSuccess) {
  ASSERT_TRUE(player.sync());
  Parse& parse = player.online().parse;
  // These three take an owner and a callback, the form that resultOf() calls, so each operation
  // can be repeated with another status.
  const auto query = [&](const engine::Scope& owner, OnResult<std::vector<AnnouncementRecord>> onResult) {
    parse.query("Announcement", "limit=200", decodeAnnouncements, owner, onResult);
  };
  const auto function = [&](const engine::Scope& owner, OnResult<Accepted> onResult) {
    parse.callCloudFunction<Accepted>("levelData", "{}", decodeAccepted, owner, onResult);
  };
  const auto update = [&](const engine::Scope& owner, OnResult<Accepted> onResult) {
    parse.updateObject(parse.userId(), "{}", owner, onResult);
  };

  // The same 201 fails a query, although its body is well formed, but counts as success for a
  // cloud function and for an update.
  http.expect("classes/Announcement", Fate::answer(201, R"({"results":[]})"));
  EXPECT_FALSE(player.resultOf<std::vector<AnnouncementRecord>>(query).value().succeeded());
  http.expect("functions/levelData", Fate::answer(201, "{}"));
  EXPECT_TRUE(player.resultOf<Accepted>(function).value().succeeded());
  http.expect("PUT /1/users/", Fate::answer(201, "{}"));
  EXPECT_TRUE(player.resultOf<Accepted>(update).value().succeeded());

  // A refusal with an empty body is a third outcome, neither a success nor an error, and a caller
  // can tell it only by the status.
  http.expect("functions/levelData", Fate::answer(400, ""));
  const ParseResult<Accepted> refused = player.resultOf<Accepted>(function).value();
  EXPECT_FALSE(refused.succeeded() || refused.isError);
  EXPECT_EQ(refused.status, 400);
}

TEST(ParseDateTime, ReadsTheHeadersFieldsAsLocalTime) {
  device::ScriptedSystem system({});
  // The fields are taken as local time whatever zone the text names. With the phone 3600 seconds
  // ahead, 10:00:05 is 09:00:05 UTC, five seconds after the phone's first moment.
  system.secondsAheadOfUtc = 3600;
  EXPECT_EQ(parseDateTime("Mon, 04 Mar 2024 10:00:05 GMT", system), device::ScriptedSystem::kFirstMoment + 5);
  // Text that is empty, wordy or cut short, or that has an unknown month, gives no time at all
  // rather than a partly read one.
  for (const char* text : {"", "yesterday", "Mon, 04 Mar", "Mon, 04 Xyz 2024 10:00:05"}) {
    EXPECT_FALSE(parseDateTime(text, system)) << text;
  }
}

// Starts each test with the player signed in. `db` and `online` are references taken once from the
// player's current run, so the tests built on this stay within a single run and do not relaunch.
struct CommunityTest : OnlineTest {
  // A fatal ASSERT cannot stand in a constructor, because it returns a value-less statement that
  // GoogleTest allows only in void functions; a failed sync is therefore recorded, and the test
  // body still runs.
  CommunityTest() { EXPECT_TRUE(player.sync()); }

  auto highScores() {
    return player.resultOf<std::vector<HighScore>>(std::bind_front(&Community::getHighScores, &online.community));
  }
  auto helpers(std::vector<std::string> ignored = {}) {
    return player.resultOf<std::vector<HelperRecord>>(
        std::bind_front(&Community::getHelpers, &online.community, std::move(ignored)));
  }
  auto announcements() {
    return player.resultOf<std::vector<AnnouncementRecord>>(
        std::bind_front(&Community::fetchAllAnnouncements, &online.community));
  }

  DbManager& db = player.db();
  ParseHelper& online = player.online();
};

TEST_F(CommunityTest, TheLeaderboardsHoldTheWaitingResultsAndTheFriends) {
  registerStageResult(db, {.regionId = "region_1_1", .newXp = 900});
  registerStageResult(db, {.regionId = "region_1_1", .newXp = 600, .beatSpecialBoss = true});
  registerCountryUnlock(db, "region_2");
  earn(db, Currency::PalPoint, 5);
  // The submission reaches the backend and only the answer is lost, so the results have to be sent
  // again without counting twice.
  http.expect("submitHighScore", Fate::loseAnswer());

  const auto own = [&](const char* regionId, double totalXp) {
    return testing::FieldsAre(regionId, totalXp, true, testing::Field(&UserRecord::objectId, online.parse.userId()));
  };
  // Of 900 and 600 XP in one region the better counts, not the sum of 1500, and an unlocked
  // country stands with 1. The pal points are no stage result and stay in the journal.
  EXPECT_THAT(highScores().value().response.value(), ElementsAre(own("region_1_1", 900), own("region_2", 1)));
  EXPECT_THAT(journalOf(db), ElementsAre("palPoint 5"));

  online.parse.friendIds = {"100000000000001"};
  EXPECT_EQ(highScores().value().response.value().back().user.facebookId, "100000000000001");
  // These are the submission whose answer was lost and its repeat. The second leaderboard found
  // nothing waiting and submitted nothing.
  EXPECT_THAT(http.sent("submitHighScore"), SizeIs(2));
}

TEST_F(CommunityTest, AResultJournalledDuringASubmissionGoesWithTheNext) {
  registerStageResult(db, {.regionId = "region_1_1", .newXp = 900});
  http.expect("submitHighScore", Fate::delayed(1s));
  // The leaderboard waits for the submission, so there is no result while that answer is a second
  // away.
  EXPECT_FALSE(highScores());
  registerStageResult(db, {.regionId = "region_1_2", .newXp = 700});
  EXPECT_FALSE(highScores());
  player.wait(1s);

  // The last submission has the new result alone: the first answer removed only the row it had
  // carried, and the row added meanwhile went out afterwards.
  EXPECT_EQ(player.lastBody("submitHighScore"),
            R"({"stageResults":[{"regionId":"region_1_2","newXp":700,"beatBoss":true}]})"_json);
  EXPECT_THAT(journalOf(db), IsEmpty());
}

TEST_F(CommunityTest, WithoutAnAccountResultsWaitInsteadOfBeingRefusedForEver) {
  // Initialising again leaves nobody signed in. The leaderboard is still answered, but the result
  // is not submitted and keeps its row.
  online.init(server.address());
  registerStageResult(db, {.regionId = "region_1_1", .newXp = 900});
  EXPECT_TRUE(highScores());
  EXPECT_THAT(http.sent("submitHighScore"), IsEmpty());
  EXPECT_THAT(journalOf(db), SizeIs(1));
}

TEST_F(CommunityTest, ResultsThatTheBackendRefusesForGoodHoldUpNoLeaderboardAndWaitInTheJournal) {
  bool refusing = true;
  // This is asked for a fate at each request, and an empty Fate lets the request through to the
  // server. It reads `refusing` by reference, so the refusal can be lifted halfway through the
  // test.
  http.fateOf = [&](const device::HttpRequest& request) {
    if (!refusing || request.url.find("submitHighScore") == std::string::npos) return Fate();
    return Fate::answer(400, R"({"code":111,"error":"malformed stage result"})");
  };
  registerStageResult(db, {.regionId = "region_1_1", .newXp = 900});
  EXPECT_TRUE(highScores());
  registerStageResult(db, {.regionId = "region_1_2", .newXp = 700});
  EXPECT_TRUE(highScores());
  EXPECT_TRUE(highScores());
  // Three leaderboards were asked for during the refusal, but there are only two lines: each
  // result is named once, when it is first refused, and the third call adds none.
  std::vector<std::string> named;
  std::ranges::copy_if(player.phone.console.lines, std::back_inserter(named),
                       [](const std::string& line) { return line.find("refuses for good") != line.npos; });
  EXPECT_THAT(named,
              ElementsAre(HasSubstr("region_1_1"), AllOf(HasSubstr("region_1_2"), Not(HasSubstr("region_1_1")))));
  EXPECT_THAT(journalOf(db), SizeIs(2));

  // Refused rows are kept rather than dropped, so both go through once the backend takes them.
  refusing = false;
  EXPECT_THAT(highScores().value().response.value(), SizeIs(2));
  EXPECT_THAT(journalOf(db), IsEmpty());
}

TEST_F(CommunityTest, AResultThatTheBackendRefusesGoesOnItsOwnAndHoldsBackNoOther) {
  registerStageResult(db, {.regionId = "not a region", .newXp = 900});
  registerStageResult(db, {.regionId = "region_1_1", .newXp = 800});
  // The refused row stands first in the journal, and the good one behind it must be counted by
  // this same call.
  EXPECT_THAT(highScores().value().response.value(), ElementsAre(Field(&HighScore::regionId, "region_1_1")));
  registerStageResult(db, {.regionId = "region_1_2", .newXp = 700});
  const std::size_t sent = http.sent("submitHighScore").size();
  EXPECT_THAT(highScores().value().response.value(), SizeIs(2));
  // One request for the new result, one for the refused one.
  EXPECT_EQ(http.sent("submitHighScore").size(), sent + 2);
  EXPECT_THAT(journalOf(db), ElementsAre(HasSubstr("not a region")));
  // The row was refused during both calls but is named on the console only the first time.
  EXPECT_EQ(std::ranges::count_if(player.phone.console.lines,
                                  [](const std::string& line) { return line.find("not a region") != line.npos; }),
            1);
}

TEST_F(CommunityTest, HelpersAreAskedForByLevelAndComeWithTheirDishes) {
  db.addXp(56000);
  const auto offered = helpers({"rice_aoyagi"}).value().response.value();
  const json asked = player.lastBody("getHelpers");
  // Both bounds lie above the player's own 56000 XP, so the helpers asked for are further on than
  // the player.
  EXPECT_EQ(asked["minXp"], 189000);
  EXPECT_EQ(asked["maxXp"], 3584000);
  EXPECT_EQ(std::ranges::count_if(offered, &HelperRecord::fakeHelper), 4);
  // The next lines read the first helper's dishes, so the test stops here if a made-up helper
  // leads the list.
  ASSERT_FALSE(offered.at(0).fakeHelper);
  const ItemRecord lent = toItemRecord(offered[0].learnedSushi.at(0), player.config.levelDesign);
  EXPECT_EQ(lent.price, getItem(db, lent.itemId)->price);

  const json dish{{"objectId", "a"}, {"itemId", "nigiri_1"}, {"type", "nigiri"}};
  // A null between two dishes is skipped and its neighbours are kept, hence two dishes from three
  // entries.
  const json withAGap{{"facebookId", "7"}, {"learnedSushi", {dish, nullptr, dish}}};
  http.expect("getHelpers", Fate::answer(200, json{{"result", json::array({withAGap})}}.dump()));
  EXPECT_THAT(helpers().value().response.value().at(0).learnedSushi, SizeIs(2));

  // The last answer is valid JSON with status 200, but its `facebookId` is no id. That fails the
  // whole answer, where a null dish merely dropped out.
  for (const Fate& fate : {Fate::loseRequest(), Fate::refuse(), Fate::garble(),
                           Fate::answer(200, R"({"result":[{"facebookId":"../x"}]})")}) {
    http.expect("getHelpers", fate);
    EXPECT_FALSE(helpers().value().succeeded());
  }
}

TEST_F(CommunityTest, AnAnnouncementIsStoredOnceAndStaysConsumed) {
  http.expect("Announcement", Fate::loseRequest());
  EXPECT_FALSE(announcements());
  // The body is readable, but 201 is no success for a query, so "a" must not be stored; it would
  // be a fourth row in the list at the end.
  http.expect("Announcement", Fate::answer(201, R"({"results":[{"objectId":"a"}]})"));
  EXPECT_FALSE(announcements().value().succeeded());

  EXPECT_TRUE(announcements().value().succeeded());
  // The next answer brings this announcement again, with neither a reward nor a consumed mark, and
  // must not overwrite the stored row.
  db.run("UPDATE announcementTable SET consumed = 1");
  http.expect("Announcement", Fate::answer(200, R"({"results":[{"objectId":"welcome001"},
      {"objectId":"b","rewardType":"diamond","value":"4"}, {"objectId":"c","rewardType":"diamond","value":"lots"}]})"));
  announcements();

  std::vector<std::pair<bool, std::optional<int>>> stored;
  for (const auto& news : db.all<AnnouncementRecord>("SELECT * FROM announcementTable"))
    stored.emplace_back(news.consumed, news.diamonds());
  // The known announcement keeps its mark and its 3 diamonds. The text "4" is read as 4, and
  // "lots" is stored but worth no diamonds.
  EXPECT_EQ(stored, (decltype(stored){{true, 3}, {false, 4}, {false, std::nullopt}}));
}

TEST_F(CommunityTest, DailyRewardsGoStraightToTheRecordAndCountOnce) {
  // The backend carries out the first two updates and their answers are lost, so the repeats must
  // add neither the amount nor the day again.
  http.expect("PUT", Fate::loseAnswer(), 2);
  online.user.claimDailyReward("diamond", 1, 1);
  online.user.claimDailyReward("coin", 500, 2);
  addIngredient(db, "ingredient_29", 88888);
  online.user.claimDailyReward("ingredient_29", 88888, 30);
  // With an amount of 0 the claim records the day alone, as the body below shows.
  online.user.claimDailyReward("", 0, 4);
  player.phone.settle();
  EXPECT_EQ(player.lastBody("PUT"), R"({"dailyRewards":{"__op":"AddUnique","objects":[4]}})"_json);

  const UserRecord record = player.record();
  // A new account has 5 diamonds and 1000 coins, so one claim of each gives 6 and 1500. Nothing in
  // this test learns nigiri_31 itself: the claim for day 30 brings it to the record.
  EXPECT_EQ(record.diamond, 6);
  EXPECT_EQ(record.coin, 1500);
  EXPECT_THAT(record.dailyRewards, ElementsAre(1, 2, 30, 4));
  EXPECT_THAT(record.ownedIngredient.value(), ElementsAre(OwnedIngredient{"ingredient_29", 88888, false}));
  EXPECT_THAT(record.learnedSushi.value(), ElementsAre(getItem(db, "nigiri_31")->parseId));
}

TEST_F(CommunityTest, AnInviteCodeCountsOnceForBothPlayers) {
  OnlinePlayer guest(server);
  ASSERT_TRUE(guest.sync());
  const auto enter = [&](const std::string& code) {
    return guest.resultOf<Accepted>(std::bind_front(&InviteCodeHelper::addInviteCode, &guest.online().invites, code))
        .value()
        .succeeded();
  };
  // A quote has to be escaped in JSON, and the byte 0xff occurs in no valid UTF-8 text. Such a
  // code must end as an ordinary failure.
  EXPECT_FALSE(enter("\"strange\xff"));
  EXPECT_TRUE(enter(player.run->loginUser->username));
  EXPECT_FALSE(enter(player.run->loginUser->username));
  EXPECT_EQ(player.record().inviteFriends, 1);
  EXPECT_EQ(guest.record().inviteFriends, 1);
}

TEST_F(CommunityTest, EachInviteRewardIsGrantedOnce) {
  // The first two are both made with egg.
  for (const char* dish : {"nigiri_1", "hosomaki_153", "temaki_105"}) learnDish(db, dish);
  UserRecord user{.inviteFriends = 4};
  EXPECT_THAT(online.invites.checkIfCollected(user), IsEmpty());
  user.inviteFriends = 5;
  EXPECT_THAT(online.invites.checkIfCollected(user), ElementsAre("invite_1"));
  user.inviteFriends = 25;
  // With 25 friends two rewards fall due in one call. The repeat gives nothing, because the
  // collected rewards are kept in `user`.
  EXPECT_THAT(online.invites.checkIfCollected(user), ElementsAre("invite_2", "invite_3"));
  EXPECT_THAT(online.invites.checkIfCollected(user), IsEmpty());

  // The million coins belong to invite_1. Three learned dishes make only two ingredient rows,
  // since the ingredient that two of them share is granted once.
  EXPECT_THAT(journalOf(db), ElementsAre("coin 1000000", "ingredient_3 20", "ingredient_16 20", "diamond 10"));
  player.phone.settle();
  EXPECT_EQ(player.record().collectedInviteRewards, user.collectedInviteRewards);
}

// Members are built in the order of their declaration, so `helper` has to stay below those it is
// given.
struct NotificationTest : testing::Test, SavedGame {
  /// The phone starts at 09:00 UTC.
  void setLocalTime(int hour, int minute) { phone.system.secondsAheadOfUtc = (hour - 9) * 3600 + minute * 60; }

  device::ScriptedDevice phone;
  engine::Clock systemTimer;
  GameClock clock{phone.system, systemTimer};
  Config config;
  I18n i18n{"assets/content", Edition::World};
  engine::Random random{1};
  NotificationHelper helper{phone.notifications, phone.http, phone.system, db, clock, config, i18n, random};
  std::vector<LocalNotification>& scheduled = phone.notifications.scheduled;
};

TEST_F(NotificationTest, TheReminderIsPlannedForTheNextHalfPastTwelve) {
  // At 12:29 the reminder is 60 seconds away; at 12:30 exactly it is a full day away, not due at
  // once; at 12:31 it is 86400 - 60 seconds away. One entry each time shows that a new plan
  // replaces the old.
  for (const auto& [minute, delay] : {std::pair{29, 60s}, {30, 86400s}, {31, 86340s}}) {
    setLocalTime(12, minute);
    helper.registerScheduleNotification();
    ASSERT_THAT(scheduled, SizeIs(1));
    EXPECT_EQ(scheduled[0].delay, delay);
    EXPECT_THAT(scheduled[0].text, testing::AnyOf(i18n("notificationmessage1"), i18n("notificationmessage2")));
  }
}

TEST_F(NotificationTest, CancellingOnePlansTheOthersAnewAndDropsOnlyTheDueRows) {
  helper.registerTrainingItem("diamond", "due", 100);
  helper.registerTrainingItem("diamond", "pending", 500);
  helper.registerTrainingItem("nigiri_1", "sped up", 900);
  EXPECT_THAT(scheduled, SizeIs(3));
  // Now the first row is due, and the second has 500 - 100 = 400 seconds left.
  systemTimer.advance(100s);

  // The first round removes the cancelled item and the due row together. The second changes
  // nothing more, so planning anew adds no duplicates.
  for (const char* itemId : {"nigiri_1", ""}) {
    helper.cancelNotification(itemId);
    EXPECT_THAT(scheduled, ElementsAre(LocalNotification{"pending", 400s, "diamond"}));
  }
}

TEST_F(NotificationTest, APromotionGrantsItsDiamondsUntilItsHour) {
  // A grant needs an amount and an hour that is still ahead: 3pm is 15, so 14:59 grants 5 and
  // 15:00 nothing. Of two hours the first decides, so "from 9am to 5pm" is over at 10:00; of two
  // amounts the last counts. The "am" in "team" is no hour, and an amount too large for an int
  // grants nothing.
  const struct {
    const char* message;
    int hour, minute, diamonds;
  } cases[] = {
      {"5 diamond until 3pm", 14, 59, 5},
      {"5 diamond until 3pm", 15, 0, 0},
      {"10 diamonds until 11am", 10, 30, 10},
      {"10 diamond today", 0, 0, 0},
      {"2 diamond until 12pm", 23, 59, 2},
      {"1 diamond, no, 3 diamond from 9am to 5pm", 10, 0, 0},
      {"1 diamond, no, 3 diamond by 5pm, team", 10, 0, 3},
      {"99999999999 diamond until 3pm", 10, 0, 0},
      {" diamond pm", 1, 0, 0},
  };
  engine::Scope scope;
  std::vector<std::string> toasts;
  helper.diamondsGranted.connect(scope, [&](const std::string& text) { toasts.push_back(text); });
  helper.registerPushNotification();
  for (const auto& [message, hour, minute, diamonds] : cases) {
    setLocalTime(hour, minute);
    // Grants add up over the cases, so each one is measured against the balance just before its
    // message.
    const int before = db.getTotalDiamond();
    phone.notifications.remoteMessage.emit(message);
    EXPECT_EQ(db.getTotalDiamond() - before, diamonds) << message;
  }
  // Four of the nine messages grant diamonds, and each grant leaves one journal row and one toast.
  EXPECT_THAT(journalOf(db), SizeIs(4));
  ASSERT_THAT(toasts, SizeIs(4));
  EXPECT_EQ(toasts[0], i18n("congratulationdiamond", 5));
}

TEST_F(NotificationTest, APushTokenIsRegisteredOnce) {
  setLocalTime(18, 0);
  helper.registerPushNotification();
  phone.notifications.remoteRegistration.emit("token");
  phone.settle();

  const auto sent = phone.http.sent("POST /json/1.1/registerDevice");
  ASSERT_THAT(sent, SizeIs(1));
  // 18:00 on a phone that starts at 09:00 UTC is nine hours ahead, which the body gives in
  // seconds. The whole object is compared, so an extra member would fail as well.
  EXPECT_EQ(json::parse(sent[0].body)["request"], (json{{"application", config.keys.PUSHWOOSH},
                                                        {"device_id", "token"},
                                                        {"language", "en"},
                                                        {"hw_id", phone.system.info().deviceId},
                                                        {"timezone", 9 * 3600},
                                                        {"device_type", 3},
                                                        {"projectid", config.keys.GCM}}));
}

}  // namespace
}  // namespace game
