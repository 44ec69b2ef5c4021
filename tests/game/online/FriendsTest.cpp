/*
 * Plays the linking of a saved game to a social account, and the dealings between friends, with
 * phones whose sheets, network faults and stored secrets the tests control. A call is started on a
 * player's helper, and phone.settle() lets it finish before its result is read. Linking moves the
 * game from data.db into a file named after the account and adds a reward once; later starts sign
 * in without the sheet. Several tests inject a fault or a crash part-way and then compare the
 * player's progress.
 */
#include "OnlineTest.h"
#include "device/Files.h"

namespace game {
namespace {

using device::Fate;
using testing::_;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Ids = std::vector<std::string>;

constexpr char kLink[] = "PUT /1/users";

/// A player who has started the game, and who answers the login sheet with a name.
struct Friend : OnlinePlayer {
  // Synchronizing at once gives the player an account, which a link needs.
  Friend(const backend::Server& server, const std::string& name) : OnlinePlayer(server) {
    phone.socialSheets.names.alwaysAnswer(name);
    EXPECT_TRUE(sync());
  }

  FacebookHelper& facebook() { return run->facebook; }
  // Needs a linked player, as value() throws when there is no id.
  std::string id() { return online().parse.facebookId.value(); }
  // Reads the name from the phone's folder and not from the running game, so it shows which saved
  // game is recorded there as the current one.
  std::string file() const { return AccountFiles(phone.folders.documents).currentDbName(); }

  std::optional<ParseResult<UserRecord>> link() {
    // true brings up the login sheet, while the restart below passes false and asks nothing. An
    // empty result means that the login never reported back.
    return resultOf<UserRecord>(std::bind_front(&FacebookHelper::loginToParse, &facebook(), true));
  }

  /// The next start of a linked player.
  bool restart() {
    relaunch();
    return sync(std::bind_front(&FacebookHelper::loginToParse, &facebook(), false));
  }

  void play(double coins, const std::string& dish) {
    earn(db(), Currency::Coin, coins);
    registerNewSushi(db(), getItem(db(), dish).value());
    learnDish(db(), dish);
    changeStock(db(), "ingredient_3", 30);
  }

  /// Coins, diamonds, learned dishes and pieces of egg.
  auto progress() {
    return std::tuple(db().getTotalCoin(), db().getTotalDiamond(),
                      db().all<std::string>("SELECT itemId FROM dishes WHERE learned AND unlocked"),
                      getItem(db(), "ingredient_3")->quantity);
  }

  std::optional<bool> send(AppRequestKind kind, const Ids& picked, const Ids& toIds = {}) {
    // picked is what the player chooses in the sheet, toIds limits who is offered there.
    phone.socialSheets.recipients.alwaysAnswer(picked);
    std::optional<bool> outcome;
    facebook().sendAppRequest(
        kind, run->scope, [&](bool sent) { outcome = sent; }, toIds);
    // The callback writes to a local variable, so it has to run before this method returns. An
    // outcome that is still empty means that no answer came.
    phone.settle();
    return outcome;
  }

  std::optional<std::vector<AppRequestRecord>> inbox() {
    // The outer optional tells whether the callback ran, and value() throws if it did not. The
    // inner one is the answer itself.
    std::optional<std::optional<std::vector<AppRequestRecord>>> answer;
    facebook().getAllAppRequests(run->scope, [&](const auto& requests) { answer = requests; });
    phone.settle();
    return answer.value();
  }
};

// The server is declared before Ann because her constructor already talks to it. handSecretsTo
// merges from a temporary copy, since merge moves entries out of its source and Ann must keep
// hers.
struct FriendsTest : testing::Test {
  /// Another phone that has Ann's credential storage.
  void handSecretsTo(Friend& other) { other.phone.credentials.secrets.merge(std::map(ann.phone.credentials.secrets)); }

  // The clock stands still, so the expiry written by a link can be compared as text: it lies 60
  // days after this moment.
  backend::Server server{{.passwordCost = backend::kLowestPasswordCost, .now = [] { return 1389000000; }, .seed = 1}};
  Friend ann{server, "Ann Lee"};
};

TEST_F(FriendsTest, LinkingInMidGameLosesNothingAndRewardsOnce) {
  ann.play(100, "nigiri_1");
  // The first part of the progress is pushed and the second is not. Linking has to keep both
  // without counting the first twice.
  ann.online().pusher.pushChanges();
  ann.phone.settle();
  ann.play(20, "nigiri_2");
  ann.db().run("UPDATE regionTable SET isTreasureCollected = 3 WHERE regionId = 'region_1_1'");
  // 1000 coins from the start plus 100 and 20, 5 diamonds plus a reward of 6, and twice 30 pieces.
  const auto expected = std::tuple(1120, 11, Ids{"nigiri_1", "nigiri_2"}, 60);

  // The first attempt loses its answer and the second is refused. The link must still come
  // through, and the reward must be paid once.
  ann.phone.http.expect(kLink, Fate::loseAnswer());
  ann.phone.http.expect(kLink, Fate::refuse());
  const auto linked = ann.link().value();
  EXPECT_EQ(linked.status, 201);
  // The link is added to the account the player already has, so the username stays the same.
  EXPECT_EQ(linked.response.value().username, ann.db().dbSettings.defaultUsername);
  EXPECT_EQ(ann.file(), "fb" + ann.id());
  EXPECT_EQ(ann.progress(), expected);
  EXPECT_THAT(ann.toasts,
              ElementsAre(StatusToast{ann.i18n("loggingintofacebook")}, StatusToast{ann.i18n("callingallfriends")},
                          StatusToast{ann.i18n("sayinghi")}, StatusToast{ann.i18n("successlogin"), true}));
  EXPECT_EQ(ann.lastBody(kLink)["authData"]["facebook"]["expiration_date"], "2014-03-07T09:20:00.000Z");
  EXPECT_THAT(ann.phone.analytics.designEvents, ElementsAre(device::DesignEvent{"loginFacebook", "mainMenu", 1}));

  for (int start = 0; start < 2; ++start) {
    ASSERT_TRUE(ann.restart());
    EXPECT_EQ(ann.progress(), expected);
    EXPECT_EQ(ann.db().value<int>("SELECT max(isTreasureCollected) FROM regionTable"), 3);
  }
  EXPECT_EQ(ann.run->loginUser->lastName, "Lee");
  EXPECT_THAT(ann.toasts, SizeIs(4));
  EXPECT_THAT(ann.phone.socialSheets.names.asked, SizeIs(1));
}

TEST_F(FriendsTest, ASecondDeviceTakesOverTheAccountWithoutAReward) {
  ann.play(100, "nigiri_1");
  ann.link();
  ann.restart();

  Friend tablet(server, "Ann Lee");
  tablet.play(7, "nigiri_2");
  handSecretsTo(tablet);
  // 200 instead of 201 tells that the identity was known. The tablet then shows Ann's progress in
  // place of its own: its 7 coins and nigiri_2 are not merged in, and the 6 diamonds are not paid
  // again.
  EXPECT_EQ(tablet.link().value().status, 200);
  EXPECT_EQ(tablet.file(), ann.file());
  EXPECT_EQ(tablet.progress(), ann.progress());
  ASSERT_TRUE(tablet.restart());
  EXPECT_EQ(tablet.progress(), ann.progress());

  // The same name without Ann's secrets makes a new identity, so the name alone does not decide
  // who a player is.
  Friend namesake(server, "Ann Lee");
  EXPECT_EQ(namesake.link().value().status, 201);
  EXPECT_NE(namesake.id(), ann.id());
}

TEST_F(FriendsTest, AnAccountsFileThatCannotBeOpenedIsNamedAndLeftAlone) {
  ann.link();
  Friend tablet(server, "Ann Lee");
  const auto damaged = tablet.phone.folders.documents / ann.file();
  // Lies under the very name that the tablet is about to switch to. The tablet has to stay on
  // data.db and must not overwrite it.
  ASSERT_TRUE(device::writeFileAtomically(damaged, "Dear diary, this is no saved game."));
  std::vector<std::string> messages;
  tablet.db().fileRefused.connect(tablet.run->scope, [&](const std::string& message) { messages.push_back(message); });

  handSecretsTo(tablet);
  tablet.link();
  EXPECT_THAT(messages, ElementsAre(AllOf(HasSubstr(damaged.string()), HasSubstr("not a database"))));
  EXPECT_EQ(tablet.toasts.back(), (StatusToast{tablet.i18n("loginfailed"), true}));
  EXPECT_EQ(tablet.file(), "data.db");
  EXPECT_EQ(device::readFile(damaged), "Dear diary, this is no saved game.");
}

TEST_F(FriendsTest, ALinkSurvivesACrashAfterAnyOfItsSteps) {
  // In each round a new Bob gets one step further before the game is cut off, until the link is
  // complete at that point. HasFailure ends the loop when a broken link would never get there.
  for (int steps = 1; !HasFailure(); ++steps) {
    Friend bob(server, "Bob");
    bob.play(100, "nigiri_1");
    bob.facebook().loginToParse(true, bob.run->scope, [](const auto&) {});
    bob.phone.http.expect(kLink, Fate::loseAnswer());
    for (int step = 0; step < steps; ++step) bob.phone.advance(0ms);

    bob.relaunch();
    // A crash before the switch leaves a game that is linked once more; after it, a restart is
    // enough. Both ways must end with 1000 + 100 coins and a single reward.
    const bool finished = bob.db().isFacebookLogin();
    if (!finished) {
      bob.sync();
      bob.link();
    }
    ASSERT_TRUE(bob.restart());
    EXPECT_EQ(bob.progress(), std::tuple(1100, 11, Ids{"nigiri_1"}, 30)) << steps;
    if (finished) break;
  }
}

TEST_F(FriendsTest, ASwitchOfFilesThatWasCutShortIsMadeAgainAtTheNextStart) {
  const auto cutShort = [](Friend& player) {
    const auto box = player.phone.folders.documents / "nameBox.json";
    // A folder under this name keeps the file from being written, so the link fails at the switch.
    // It has to be gone again before the next start.
    std::filesystem::create_directory(box);
    EXPECT_FALSE(player.link().value().succeeded());
    EXPECT_EQ(player.toasts.back(), (StatusToast{player.i18n("loginfailed"), true}));
    EXPECT_EQ(player.db().getTotalDiamond(), 5);
    EXPECT_FALSE(player.online().parse.isSignedIn());
    std::filesystem::remove(box);
  };
  const auto expected = std::tuple(1100, 11, Ids{"nigiri_1"}, 30);

  ann.play(100, "nigiri_1");
  cutShort(ann);
  // No second link() is needed: this start completes the switch, and the reward is there, 5 + 6 =
  // 11.
  ASSERT_TRUE(ann.restart());
  EXPECT_EQ(ann.file(), "fb" + ann.id());
  EXPECT_EQ(ann.progress(), expected);

  Friend tablet(server, "Ann Lee");
  tablet.play(7, "nigiri_2");
  handSecretsTo(tablet);
  cutShort(tablet);
  ASSERT_TRUE(tablet.restart());
  EXPECT_EQ(tablet.progress(), expected);
}

TEST_F(FriendsTest, AFailedStepEndsTheLoginAndLeavesNoProgressToast) {
  // Without a second argument the last toast must be empty, which means that the progress toast
  // was taken away. A failed ASSERT leaves only this lambda, and the test goes on.
  const auto expectFailure = [&](const char* what, const std::optional<StatusToast>& lastToast = std::nullopt) {
    const auto result = ann.link();
    ASSERT_TRUE(result) << what;
    EXPECT_FALSE(result->succeeded()) << what;
    EXPECT_EQ(ann.toasts.back(), lastToast) << what;
    EXPECT_FALSE(ann.db().isFacebookLogin()) << what;
  };
  ann.phone.socialSheets.names.alwaysAnswer(std::nullopt);
  expectFailure("cancelled");
  ann.phone.socialSheets.names.alwaysAnswer("Ann");
  ann.phone.credentials.locked = true;
  expectFailure("the secret cannot be kept");
  ann.phone.credentials.locked = false;

  // The faults follow the order of a login: session, profile, friends. The id becomes part of the
  // saved game's file name, so one that holds a path has to end the login, and so does a malformed
  // friend entry.
  const std::pair<const char*, Fate> faults[] = {
      {"/social/session", Fate::garble()},
      {"/social/me", Fate::loseAnswer()},
      {"/social/me", Fate::answer(200, R"({"id": "../data.db"})")},
      {"/social/me/friends", Fate::garble()},
      {"/social/me/friends", Fate::answer(200, R"({"data": [{"id": 7}]})")},
  };
  for (const auto& [path, fate] : faults) {
    ann.phone.http.expect(path, fate);
    expectFailure(path);
  }
  // The empty fate lets the first session request through, so that the refusal hits the second.
  ann.phone.http.expect("/social/session", {});
  ann.phone.http.expect("/social/session", Fate::refuse());
  expectFailure("the second login", StatusToast{ann.i18n("loginfailed"), true});
  // This one account is from Ann's first synchronization; the failed logins must not create
  // another.
  EXPECT_THAT(ann.phone.http.sent("POST /1/users"), SizeIs(1));
}

TEST_F(FriendsTest, WithoutAnAccountALinkFailsBeforeAskingAnything) {
  // A relaunch without a sync leaves the new run without a signed-in account.
  ann.relaunch();
  std::optional<bool> succeeded;
  ann.facebook().loginToParse(true, ann.run->scope, [&](const auto& result) { succeeded = result.succeeded(); });
  ann.wait(50ms);
  EXPECT_EQ(succeeded, false);
  EXPECT_THAT(ann.toasts, ElementsAre(StatusToast{ann.i18n("loginfailed"), true}));
  EXPECT_THAT(ann.phone.socialSheets.names.asked, IsEmpty());
}

// Nothing can open the identity again, and the saved game goes into an account of its own.
TEST_F(FriendsTest, ALostSecretNeverBecomesANewEmptyAccount) {
  ann.play(100, "nigiri_1");
  ann.link();
  const auto progress = ann.progress();
  const std::string linked = ann.online().parse.userId();
  ann.phone.credentials.secrets.clear();
  EXPECT_TRUE(ann.restart());
  EXPECT_NE(ann.online().parse.userId(), linked);
  EXPECT_FALSE(ann.db().isFacebookLogin());
  EXPECT_EQ(ann.progress(), progress);
}

TEST_F(FriendsTest, ARequestIsAnsweredByAGiftAndDeleted) {
  Friend bob(server, "Bob");
  bob.link();
  ann.phone.socialSheets.recipients.alwaysAnswer({bob.id()});
  int logins = 0;
  // Ann is not linked yet, so the call does that first. The count of logins and the 11 diamonds
  // show that it happened once.
  ann.facebook().sendAppRequest(AppRequestKind::RequestStamina, ann.run->scope, {}, {}, [&](const auto&) { ++logins; });
  ann.facebook().getAllAppRequests(ann.run->scope, {});  // Overlaps, and shares the one link.
  ann.phone.settle();
  EXPECT_EQ(logins, 1);
  EXPECT_EQ(ann.db().getTotalDiamond(), 11);
  EXPECT_THAT(ann.phone.socialSheets.recipients.asked.at(0).friends, SizeIs(13));
  EXPECT_EQ(ann.phone.analytics.designEvents.back(), (device::DesignEvent{"refillStamina:request", "refill", 1}));

  const AppRequestRecord request = bob.inbox().value().at(0);
  EXPECT_EQ(std::tie(request.data, request.from.name, request.message),
            std::tuple("requestStamina", "Ann Lee", ann.i18n("requeststaminamsg")));
  // The sheet offers Ann alone, since toIds names her. Picking nobody gives false and sends
  // nothing, as her inbox with its single gift shows further down.
  EXPECT_EQ(bob.send(AppRequestKind::SendStamina, {}, {request.from.id}), false);
  EXPECT_THAT(bob.phone.socialSheets.recipients.asked.at(0).friends,
              ElementsAre(testing::FieldsAre(ann.id(), _, true)));
  EXPECT_EQ(bob.send(AppRequestKind::SendStamina, {ann.id()}, {request.from.id}), true);
  EXPECT_THAT(ann.inbox().value(), ElementsAre(Field(&AppRequestRecord::data, "sendStamina")));

  std::vector<bool> outcomes;
  // The session request passes, and the answer after it is cut off in the middle. That attempt
  // reports false, and the same request can be deleted by trying again.
  bob.phone.http.expect("POST /social/session", {});
  bob.phone.http.expect("POST /social/", Fate::answer(200, "[{"));
  for (int attempt = 0; attempt < 2; ++attempt) {
    bob.facebook().deleteRequests({request.id}, bob.run->scope, [&](bool deleted) { outcomes.push_back(deleted); });
    bob.phone.settle();
  }
  EXPECT_THAT(outcomes, ElementsAre(false, true));
  EXPECT_THAT(bob.inbox().value(), IsEmpty());
}

TEST_F(FriendsTest, ALonePlayerGetsThreeTicketsFromChefs) {
  ann.link();
  // No player of this test stands behind these three friends, yet a gift must come from each of
  // them.
  const Ids chefs(ann.online().parse.friendIds.begin(), ann.online().parse.friendIds.begin() + 3);
  ann.send(AppRequestKind::RequestTicket, chefs);

  Ids senders;
  const auto gifts = ann.inbox().value();
  for (const auto& gift : gifts) {
    if (gift.data == dataOf(AppRequestKind::SendTicket)) senders.push_back(gift.from.id);
  }
  EXPECT_THAT(senders, testing::UnorderedElementsAreArray(chefs));
  EXPECT_EQ(ann.facebook().getImageLink(chefs[0]),
            server.address() + "/social/" + chefs[0] + "/picture?width=200&height=200");
}

TEST_F(FriendsTest, FriendsBorrowEachOtherAndShareALeaderboard) {
  Friend bob(server, "Bob");
  for (Friend* player : {&ann, &bob}) {
    player->play(1, "nigiri_1");
    registerStageResult(player->db(), {"region_1_1", player == &ann ? 700.0 : 900.0});
    player->link();
  }
  const auto scoresOf = [](Friend& player) {
    auto& community = player.online().community;
    return player.resultOf<std::vector<HighScore>>(std::bind_front(&Community::getHighScores, &community))
        ->response.value();
  };
  const auto firstHelperOf = [](Friend& player, const Ids& ignored) {
    auto& community = player.online().community;
    return player.resultOf<std::vector<HelperRecord>>(std::bind_front(&Community::getHelpers, &community, ignored))
        ->response.value()
        .at(0);
  };
  // Ann linked before Bob did, so both start again after the two links, before a board is
  // compared.
  for (Friend* player : {&ann, &bob}) {
    player->restart();
    scoresOf(*player);
  }

  std::map<std::string, double> board;
  for (const HighScore& row : scoresOf(ann)) {
    if (row.regionId == "region_1_1") board[row.user.firstName] = row.totalXp;
  }
  // Fourteen entries are Ann, Bob and twelve friends who are there without a player in this test.
  // The map is keyed by first name, so two equal names would make it smaller.
  EXPECT_THAT(board, AllOf(SizeIs(14), Contains(std::pair("Ann", 700)), Contains(std::pair("Bob", 900))));
  EXPECT_EQ(firstHelperOf(ann, {}).learnedSushi.at(0).itemId, "nigiri_1");
  EXPECT_EQ(firstHelperOf(bob, {}).facebookId, ann.id());
  EXPECT_NE(firstHelperOf(bob, {ann.id()}).facebookId, ann.id());
}

TEST_F(FriendsTest, SharesTheInviteCodeAndTellsOfANewRecipe) {
  std::vector<bool> outcomes;
  const auto share = [&](bool confirmed) {
    ann.phone.socialSheets.posts.alwaysAnswer(confirmed);
    ann.facebook().shareInviteCode("CODE42", ann.run->scope, [&](bool posted) { outcomes.push_back(posted); });
    ann.phone.settle();
  };
  share(false);
  share(true);
  ann.phone.http.expect("/social/session", Fate::loseRequest());
  share(true);
  // Three calls give two outcomes: declining the sheet gives false, posting gives true, and the
  // lost session request shows a toast without calling back.
  EXPECT_THAT(outcomes, ElementsAre(false, true));
  EXPECT_EQ(ann.toasts.back(), (StatusToast{ann.i18n("uploadfailed"), true}));

  ann.facebook().submitLearnedSushi("Egg & Co", "rice_egg");
  ann.phone.settle();
  nlohmann::json feed;
  ann.phone.graph.request({"me/feed"}, ann.run->scope,
                          [&](auto& answer) { feed = nlohmann::json::parse(answer.response); });
  ann.phone.settle();
  ASSERT_THAT(feed["data"], SizeIs(2));
  // The feed has the newest post first, so the recipe stands before the invite. "Egg & Co" is
  // percent-encoded, as a bare & would start another parameter of the link.
  EXPECT_EQ(feed["data"][0]["link"], ann.config.keys.OBJECTURL + "?title=Egg%20%26%20Co&img=rice_egg");
  EXPECT_EQ(feed["data"][1]["link"], ann.config.keys.VANTLINK);
  EXPECT_THAT(feed["data"][1]["caption"].get<std::string>(), HasSubstr("CODE42"));
}

}  // namespace
}  // namespace game
