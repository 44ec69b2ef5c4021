/*
 * Drives the hub's announcements, stamina gifts, tickets, account link, invite codes and share
 * buttons through taps on a simulated phone, with an in-process backend behind it. Ann's rig comes
 * from the fixture and stands in the hub before a test body starts; tests about friends add a
 * second rig, bob, on the same server, so what one sends the other can receive. Mail shows up
 * after a new launch, which is why launchToHub is repeated between sending and reading. The checks
 * then compare the database, the texts on screen and the requests that left the phone.
 */
#include <gmock/gmock.h>

#include "backend/Server.h"
#include "device/Url.h"
#include "game/db/Journal.h"
#include "game/db/Mappings.h"
#include "game/db/Queries.h"
#include "game/online/FacebookHelper.h"
#include "game/online/ParseHelper.h"
#include "game/rules/StaminaHelper.h"
#include "game/scenes/SceneParams.h"
#include "game/ui/Ui.h"
#include "support/game/HubSteps.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// The wait gives the scroll time to come in, so that callers can tap or read its rows at once.
void openScroll(GameRig& rig, std::string_view button) {
  rig.tapObject(button);
  rig.wait(700ms);
}

/// Opens the invite scroll and drags it up by so many strokes.
void openInvitations(GameRig& rig, int strokes) {
  openScroll(rig, "inviteBtn");
  for (int stroke = 0; stroke < strokes; ++stroke) {
    // One stroke moves the content up by 200 units, from 270 to 70. The pause after it lets the
    // scroll settle before the next stroke or tap.
    rig.drag({135, 270}, {135, 70}, 1s);
    rig.wait(700ms);
  }
}

// The order of the members matters: the server reads serverClock and ann holds a pointer to the
// server, so each is built before its user and destroyed after it. The constructor body runs once
// all three exist, and ties the clock to ann's phone before the first launch.
struct Mail : testing::Test {
  Mail() {
    serverClock.follow(ann.phone.system);
    ann.launchToHub();
  }

  ServerClock serverClock;
  backend::Server server{
      {.passwordCost = backend::kLowestPasswordCost, .now = [this] { return serverClock(); }, .seed = 1}};
  GameRig ann{{.server = &server}};
};

// Two announcements are on show, and the one stored here has a reward whose value is not a number.
// Its title holds format marks, a broken UTF-8 byte and 3000 wide letters, which the list must
// bear.
TEST_F(Mail, AnAnnouncementPaysOnceAndOnlyANumberOfDiamonds) {
  const int diamonds = ann.db().getTotalDiamond();
  storeAnnouncements(ann.db(), {{.objectId = "odd",
                                 .messageTitle = "%s {0} \xff" + std::string(3000, 'W'),
                                 .createdAt = "2030",
                                 .rewardType = "diamond",
                                 .value = "many"}});
  ann.launchToHub();
  openScroll(ann, "newsletterBtn");
  ann.picture();
  const auto rows = ann.objects("lock_bar");
  ASSERT_THAT(rows, SizeIs(2));
  ann.tap(*rows.front());
  ann.waitFor(scene::announcementController);
  EXPECT_THAT(ann.texts(), Contains(HasSubstr("The rice is warm")));
  ann.tapObject("closeBtn");
  ann.wait(400ms);

  // With d diamonds at the start, the first claim gives d + 3 and the second leaves d + 3, because
  // "many" pays nothing. Both rows still count as claimed, so no claim button is left after the
  // next launch.
  for (int row = 0; row < 2; ++row) {
    ann.tapText(ann.text("claim"));
    EXPECT_EQ(ann.db().getTotalDiamond(), diamonds + 3);
  }
  ann.launchToHub();
  openScroll(ann, "newsletterBtn");
  EXPECT_FALSE(ann.showsText(ann.text("claim")));
  EXPECT_EQ(ann.db().getTotalDiamond(), diamonds + 3);
}

// A request goes from ann to bob, the gift comes back, and ann uses it. The accounts are linked
// first because the recipient sheet answers with a facebookId, and value() throws where there is
// none.
TEST_F(Mail, AFriendsRequestIsAnsweredAndTheGiftUsedOnce) {
  // A second player with a seed of his own, on the same server as ann.
  GameRig bob({.seed = 2, .server = &server});
  bob.launchToHub();
  // A name is shown as it is, however it reads, and cut short only where the row would need smaller letters.
  const std::string marks = "%s {0} <b>\"Ann\"</b> /n ", name = marks + std::string(60, 'n');
  linkAccount(bob, "Bob");
  linkAccount(ann, name);
  ann.phone.socialSheets.recipients.alwaysAnswer({bob.game().backend.parse.facebookId.value()});
  ann.game().facebook.sendAppRequest(AppRequestKind::RequestStamina, engine::Scope());
  ann.wait(500ms);

  bob.launchToHub();
  bob.phone.socialSheets.recipients.alwaysAnswer({ann.game().backend.parse.facebookId.value()});
  openScroll(bob, "newsletterBtn");
  bob.picture();
  // The row must begin with the marks unchanged, so nothing in the name is taken for a format or a
  // tag. The ellipsis right before the sentence shows that the run of 60 letters was cut, not the
  // sentence.
  EXPECT_TRUE(std::ranges::any_of(bob.texts(), [&](const std::string& row) {
    return row.starts_with(marks + "nnn") && row.ends_with("… asked you for stamina.");
  }));
  bob.tapText(bob.text("give"));
  bob.wait(1s);
  EXPECT_TRUE(bob.game().ui.frameGroup.isShown());
  openScroll(bob, "newsletterBtn");
  EXPECT_FALSE(bob.showsText(bob.text("give")));

  ann.launchToHub();
  ann.game().stamina.reduceStamina(10);
  openScroll(ann, "newsletterBtn");
  // The delay keeps the answers to the first use on their way when the second tap comes. From a
  // full bar of 20, 10 are left and the gift adds 4, which makes 14; a gift used twice would make
  // 18.
  ann.phone.http.fateOf = [](const auto&) { return device::Fate::delayed(200ms); };
  for (int taps = 0; taps < 2; ++taps) ann.tapText(ann.text("use"));
  ann.wait(2s);
  EXPECT_EQ(ann.db().getTotalStamina(), 14);
  openScroll(ann, "newsletterBtn");
  EXPECT_FALSE(ann.showsText(ann.text("use")));
}

// Here the gift is used while the phone is offline, so the request that deletes it cannot get
// through. The stamina must still be paid once, and the row must stay away in this session and
// after later launches.
TEST_F(Mail, AGiftWhoseDeletionFailsIsNotUsedAgain) {
  GameRig bob({.seed = 2, .server = &server});
  bob.launchToHub();
  linkAccount(bob, "Bob");
  linkAccount(ann, "Ann");
  bob.phone.socialSheets.recipients.alwaysAnswer({ann.game().backend.parse.facebookId.value()});
  bob.game().facebook.sendAppRequest(AppRequestKind::SendStamina, engine::Scope());
  bob.wait(500ms);

  ann.launchToHub();
  ann.game().stamina.reduceStamina(10);
  openScroll(ann, "newsletterBtn");
  // The mail has come, and then the network goes.
  ann.phone.http.online = false;
  ann.tapText(ann.text("use"));
  ann.wait(2s);
  EXPECT_EQ(ann.db().getTotalStamina(), 14);
  ann.tapObject("closeBtn");
  ann.wait(1s);
  openScroll(ann, "newsletterBtn");
  EXPECT_FALSE(ann.showsText(ann.text("use")));

  ann.phone.http.online = true;
  // Two starts, because the first one still finds the mail undeleted on the backend, or deletes it
  // then, and the second shows that the result lasts.
  for (int start = 0; start < 2; ++start) {
    ann.launchToHub();
    openScroll(ann, "newsletterBtn");
    EXPECT_FALSE(ann.showsText(ann.text("use")));
    EXPECT_EQ(ann.db().getTotalStamina(), 14);
  }
  // The optional tells an answer with no requests from no answer at all: the matcher fails on
  // nullopt. An empty list means that the deletion reached the backend in the end.
  std::optional<std::vector<AppRequestRecord>> left;
  ann.game().facebook.getAllAppRequests(ann.stage().root(), [&](const auto& requests) { left = requests; });
  ann.wait(1s);
  EXPECT_THAT(left, testing::Optional(IsEmpty()));
}

TEST_F(Mail, TicketsAreKeptUntilTheyOpenALockedCountry) {
  linkAccount(ann, "Ann");
  unlockCountry(ann.db(), getRegion(ann.db(), "region_2")->refName);
  askChefs(ann, AppRequestKind::RequestTicket, 1);
  askChefs(ann, AppRequestKind::RequestTicket, 3);
  ann.launchToHub();
  // Country 3 stays locked although the tickets are there, because the stages of country 2 are not
  // yet cleared.
  EXPECT_THAT(ann.db().dbSettings.inviteTickets, SizeIs(3));
  EXPECT_FALSE(isCountryUnlocked(ann.db(), 3));

  clearStages(ann, 2, 99);
  ann.launchToHub();
  EXPECT_THAT(ann.db().dbSettings.inviteTickets, IsEmpty());
  // Spending the tickets notes a single stage result, the one for the opened country.
  EXPECT_THAT(getStageOperations(ann.db()).stageResults,
              ElementsAre(testing::Field(&StageResult::regionId, "region_3")));
  enterCountry(ann, "region_3");
  EXPECT_TRUE(ann.shows("region_3_1"));
}

TEST_F(Mail, ALinkKeepsTheInviteCodeAndTheInvitations) {
  // A copy, so the later checks compare with the values from before the link.
  const DbSettings before = ann.db().dbSettings;
  ann.state().loginUser->inviteFriends = 5;
  ann.state().loginUser->collectedInviteRewards = {"invite_1"};
  // The name sheet answers with nothing, as when the player backs out, and that must leave the
  // account unlinked and the button usable.
  ann.phone.socialSheets.names.alwaysAnswer(std::nullopt);
  ann.tapObject("facebookLoginBtn");
  ann.wait(1s);
  ASSERT_FALSE(ann.db().isFacebookLogin());

  linkAccount(ann, "Ann");
  EXPECT_FALSE(ann.shows("facebookLoginBtn"));
  EXPECT_EQ(ann.game().ui.frameGroup.diamondCountText->text(), std::to_string(before.totalDiamond + 6));
  openInvitations(ann, 0);
  EXPECT_TRUE(ann.showsText(before.defaultUsername.value()));
  EXPECT_TRUE(ann.showsText(ann.text("currentinvite", 5)));
  // The reward for five friends was collected beforehand, so it is shown as redeemed and the coins
  // do not change. Only the diamonds rise, by 6 for the link.
  EXPECT_THAT(ann.objects("redeemed"), SizeIs(1));
  EXPECT_EQ(ann.db().getTotalCoin(), before.totalCoin);
}

TEST_F(Mail, ALinkThatTheBackendRefusesForGoodGivesTheHubBack) {
  const std::string username = ann.db().dbSettings.defaultUsername.value();
  int links = 0;
  // Requests without authData pass as usual, so links counts the attempts to link and nothing
  // else. The first is lost and the second gets a 401.
  ann.phone.http.fateOf = [&](const device::HttpRequest& request) {
    if (request.body.find("authData") == std::string::npos) return device::Fate();
    // A lost request is sent again; a refusal would be the same the next time.
    return ++links == 1 ? device::Fate::loseRequest() : device::Fate::answer(401, R"({"code":190,"error":"no"})");
  };
  ann.phone.socialSheets.names.alwaysAnswer("Ann");
  ann.tapObject("facebookLoginBtn");
  ann.wait(1s);
  EXPECT_TRUE(ann.showsText(ann.text("loginfailed")));
  // Ten more seconds give a further attempt the time to show itself; the count must stay at 2.
  ann.wait(10s);
  EXPECT_EQ(links, 2);
  EXPECT_FALSE(ann.db().isFacebookLogin());
  EXPECT_TRUE(ann.shows("facebookLoginBtn"));
  EXPECT_FALSE(ann.showsText(ann.text("sayinghi")));
  openInvitations(ann, 0);
  EXPECT_TRUE(ann.showsText(username));
}

TEST_F(Mail, OnlyAFriendsCodeCounts) {
  GameRig bob({.seed = 2, .server = &server});
  bob.launchToDoors();
  // One friend short of the five that the reward needs, so a single accepted code is enough to
  // earn it.
  ann.state().loginUser->inviteFriends = 4;
  const double coins = ann.db().getTotalCoin();
  openInvitations(ann, 2);
  engine::Input& input = ann.stage().input;
  // The pause lets the last toast go, since each check expects exactly one. The 70 backspaces
  // empty the box even after the 500 letters, which relies on the box keeping no more than 70
  // characters.
  const auto type = [&](const std::string& code) {
    ann.wait(3s);
    ann.tapObject("codeBox");
    ann.wait(200ms);
    for (int letter = 0; letter < 70; ++letter) input.press(engine::Key::backspace);
    input.type(code);
  };

  // Each code stands with the number of requests it may cause. The empty code and the player's own
  // are refused on the phone, while the odd one goes to the backend once.
  const std::pair<std::string, int> refused[] = {
      {"", 0}, {ann.state().loginUser->username, 0}, {"\"'\\%s\xff寿\n" + std::string(500, 'x'), 1}};
  for (const auto& [code, requests] : refused) {
    type(code);
    ann.tapObject("redeemBtn");
    ann.wait(200ms);
    EXPECT_THAT(ann.game().ui.toasts.shown(), ElementsAre(ann.text("invitefailed")));
    EXPECT_THAT(ann.phone.http.sent("inviteFriends"), SizeIs(requests));
  }

  // The spaces around the code must be dropped, and the enter key must do what the redeem button
  // does. Four friends become five, which pays the 1000000 coins.
  type(" " + bob.state().loginUser->username + " ");
  input.press(engine::Key::enter);
  ann.wait(1s);
  EXPECT_TRUE(ann.showsText(ann.text("currentinvite", 5)));
  EXPECT_THAT(ann.objects("redeemed"), SizeIs(1));
  EXPECT_EQ(ann.db().getTotalCoin(), coins + 1000000);
}

TEST_F(Mail, EachShareButtonCarriesTheCode) {
  const std::string code = ann.state().loginUser->username;
  auto& phone = ann.phone;
  phone.socialSheets.names.alwaysAnswer("Ann");
  phone.socialSheets.posts.alwaysAnswer(true);
  openInvitations(ann, 1);
  for (const char* button : {"btn_line", "btn_sms", "btn_mail", "btn_review", "btn_tw", "btn_fb"})
    ann.tapObject(button);
  // The tweet waits for this report: the player has to be authorised before the message is posted.
  phone.twitter.report(device::TwitterEvent::Authorised);
  ann.wait(1s);

  // An assertion, because front() on the next line needs an element. That body is then the measure
  // for the other channels, which must carry the same message.
  ASSERT_THAT(phone.sharing.smsBodies, ElementsAre(HasSubstr(code)));
  const std::string message = phone.sharing.smsBodies.front();
  EXPECT_THAT(phone.sharing.urls, ElementsAre(testing::EndsWith("/R/msg/text/?" + device::urlEscape(message)),
                                              testing::StartsWith("market://details?id=")));
  EXPECT_THAT(phone.sharing.mails.at(0).body, HasSubstr(code));
  EXPECT_THAT(phone.twitter.posts, ElementsAre(message));
  EXPECT_THAT(phone.socialSheets.posts.asked, SizeIs(1));
}

TEST_F(Mail, ThePromptsTakeTurnsAndOtherwiseAnAdvertIsAskedFor) {
  const std::pair<int, std::optional<SocialPlatform>> cases[] = {
      {1, std::nullopt}, {2, SocialPlatform::Facebook}, {3, SocialPlatform::Twitter}};
  // The number of suspensions decides the prompt: none at 1, Facebook at 2, Twitter at 3. The loop
  // goes away only as often as is needed to bring the run count up to the case.
  for (const auto& [suspensions, platform] : cases) {
    while (ann.db().getAppRunCount() < suspensions) ann.goAway(1s);
    ann.launchToDoors();
    // Counted at the doors, so the difference is what entering the hub adds: one advert request,
    // checked after a prompt has been closed.
    const int adverts = ann.phone.interstitials.requests;
    ann.tap(ann.stage().screen.center());
    ann.wait(2s);
    if (platform) {
      ASSERT_TRUE(ann.isAt(scene::likeFollowController));
      EXPECT_EQ(ann.scenes().overlay()->params<LikeFollowParams>()->platform, platform);
      ann.scenes().hideOverlay();
      ann.wait(1s);
    }
    EXPECT_EQ(ann.phone.interstitials.requests, adverts + 1);
    EXPECT_TRUE(ann.showsText(ann.text("yournewsletter")));
  }
}

}  // namespace
}  // namespace game
