// Whole games on one server, played by touches from the hub.

#include <gmock/gmock.h>

#include "backend/Server.h"
#include "game/db/Queries.h"
#include "game/online/AccountFiles.h"
#include "game/online/ParseHelper.h"
#include "game/ui/Ui.h"
#include "support/game/Belongings.h"
#include "support/game/Friends.h"
#include "support/game/HubSteps.h"
#include "support/game/Player.h"

namespace game {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

// Serves both as the name of the object on the map and as the id of the stage's record.
constexpr char kFirstStage[] = "region_1_1";

// Works from the hub and from the country's map alike, because the country is entered only if the
// stage is not on show yet. It returns with the helper dialog open and settled.
void openHelpers(GameRig& rig) {
  if (!rig.shows(kFirstStage)) enterCountry(rig);
  rig.tapObject(kFirstStage);
  rig.waitFor(scene::selectHelperController);
  rig.wait(1s);
}

/// What the objects of that name say, as far as they can be seen.
std::vector<std::string> wordsOn(const GameRig& rig, std::string_view name) {
  // The words of all matching objects go into one flat list, which suits a search for a name but
  // no longer tells which card a word was on.
  std::vector<std::string> words;
  for (const DisplayObject* object : rig.objects(name)) {
    for (const Text* text : rig.shown<Text>(object)) words.push_back(text->text());
  }
  return words;
}

/// Borrows the helper in the middle, clears the first stage, and goes on to the hub.
void playWithFirstHelper(GameRig& rig) {
  rig.tapObject("helperCard");
  rig.waitFor(scene::inGameBoosterController);
  Player(rig).playDay();
  // The ASSERT needs a function that returns void, and a failure leaves only this helper, not the
  // calling test.
  ASSERT_TRUE(rig.waitUntil([&] { return rig.shows("nextBtn"); }));
  rig.wait(3s);
  rig.tapObject("nextBtn");
  rig.waitFor(scene::mainMenuController);
  rig.wait(3s);
}

// Must start in the hub with the second country still locked, as the tap on it has to lead to the
// ticket dialog. The drag runs 170 units to the left across the middle of the screen to bring that
// country up.
void openTicketsForKorea(GameRig& rig) {
  const Vec2 middle = rig.stage().screen.center();
  rig.drag(middle + Vec2{85, 0}, middle - Vec2{85, 0}, 400ms);
  rig.wait(1s);
  rig.tapObject("region_2");
  rig.waitFor(scene::requestTicketController);
  rig.wait(1s);
}

// Takes a copy of what a player can gain, so that later states can be compared with it as a whole.
// The order matters: the link test raises element 1, the diamonds. Ingredients are read as id and
// quantity joined, so a changed amount shows up as a different string.
auto progressOf(DbManager& db) {
  const RegionRecord stage = getRegion(db, kFirstStage).value();
  return std::tuple(db.getTotalCoin(), db.getTotalDiamond(), db.getTotalPalPoint(), db.getUserXp(), stage.beatBoss,
                    stage.currentMax, db.all<std::string>("SELECT itemId FROM dishes WHERE learned"),
                    db.all<std::string>("SELECT itemId || quantity FROM ingredients WHERE quantity > 0"));
}

struct TwoPlayers : testing::Test {
  TwoPlayers() {
    // The server takes its time from Ann's phone, so advancing her clock also moves the server's
    // day. This is set before either player launches and talks to the server.
    serverClock.follow(ann.phone.system);
    ann.launchToHub();
    bob.launchToHub();
  }

  /// Gives a player one dish to cook, and tells the backend of it.
  static void openShop(GameRig& rig, std::string_view dishId) {
    // The time away outlasts the dish's waiting time, so the dish is learned on the return. The
    // last launch is what carries the new state to the backend.
    const ItemRecord dish = startLearning(rig, dishId);
    changeStock(rig.db(), dish.ingredient, 200);
    rig.db().run("UPDATE itemTable SET inUse = 1 WHERE itemId = ?", dish.ingredient);
    rig.goAway(std::chrono::seconds(dish.waitingTime + 601));
    rig.wait(5s);
    rig.launchToHub();
  }

  // The order of the members matters: the server reads this clock and both rigs hold a pointer to
  // the server, so clock and server are built first and destroyed last.
  ServerClock serverClock;
  backend::Server server{
      {.passwordCost = backend::kLowestPasswordCost, .now = [this] { return serverClock(); }, .seed = 1}};
  GameRig ann{{.server = &server}};
  GameRig bob{{.seed = 2, .server = &server}};
};

TEST_F(TwoPlayers, ALinkInMidGameSurvivesARestartAndReachesASecondDevice) {
  openShop(ann, "nigiri_2");
  openHelpers(ann);
  playWithFirstHelper(ann);
  auto progress = progressOf(ann.db());
  ASSERT_TRUE(getRegion(ann.db(), kFirstStage)->beatBoss);

  ann.tapObject("backBtn");
  ann.wait(1s);
  linkAccount(ann, "Ann");
  // Linking pays 6 diamonds and must change nothing else. The sum is expected again after the
  // restart and on the second device, so the reward is paid only once.
  std::get<1>(progress) += 6;
  EXPECT_EQ(progressOf(ann.db()), progress);
  ann.launchToHub();
  EXPECT_EQ(progressOf(ann.db()), progress);
  EXPECT_FALSE(ann.shows("facebookLoginBtn"));

  // The identity travels with the credential storage.
  for (const auto& secret : ann.phone.credentials.secrets) {
    if (secret.first.starts_with("social:")) bob.phone.credentials.secrets.insert(secret);
  }
  linkAccount(bob, "Ann");
  EXPECT_EQ(progressOf(bob.db()), progress);
  enterCountry(bob);
  // The second stage can be entered only because the first one's clearance came along with the
  // account. Looking at its helpers must leave the progress as it was.
  bob.tapObject("region_1_2");
  bob.waitFor(scene::selectHelperController);
  bob.launchToHub();
  EXPECT_EQ(progressOf(bob.db()), progress);
}

TEST_F(TwoPlayers, ASignInToAnotherAccountLearnsTheDishesOfThatAccountsFileAlone) {
  linkAccount(ann, "Ann");
  const ItemRecord annsDish = startLearning(ann, "nigiri_2");
  changeStock(ann.db(), annsDish.ingredient, 5);
  ann.launchToHub();
  // Bob's own dish is still being learned in his local file when he signs in to Ann's account,
  // which is the case under test.
  const ItemRecord bobsDish = startLearning(bob, "nigiri_1");

  for (const auto& secret : ann.phone.credentials.secrets) {
    if (secret.first.starts_with("social:")) bob.phone.credentials.secrets.insert(secret);
  }
  linkAccount(bob, "Ann");
  // The checks below read Bob's current database. They say something about Ann's account only if
  // the game has switched to that account's file.
  ASSERT_EQ(AccountFiles(bob.phone.folders.documents).currentDbName(),
            "fb" + ann.game().backend.parse.facebookId.value());
  // Long enough for Bob's dish to have been finished, had its learning gone on. It must be neither
  // unlocked nor learned in Ann's file, while her own dish is.
  bob.wait(std::chrono::seconds(bobsDish.waitingTime + 5));
  const auto isDrawn = [&](const ItemRecord& dish) {
    const ItemRecord row = getItem(bob.db(), dish.itemId).value();
    return row.unlocked || row.learned;
  };
  EXPECT_FALSE(isDrawn(bobsDish));
  EXPECT_TRUE(getItem(bob.db(), annsDish.itemId)->learned);
  bob.launchToHub();
  EXPECT_FALSE(isDrawn(bobsDish));
}

TEST_F(TwoPlayers, BorrowEachOtherOnceADayForPalPointsAndMeetOnTheLeaderboard) {
  linkAccount(ann, "Ann");
  linkAccount(bob, "Bob");
  openShop(ann, "nigiri_2");
  openShop(bob, "nigiri_1");

  // Both directions are played in turn, each with the other player as the helper.
  for (const auto& [rig, helper] : {std::pair(&ann, "Bob"), std::pair(&bob, "Ann")}) {
    const int palPoints = rig->db().getTotalPalPoint();
    openHelpers(*rig);
    ASSERT_THAT(wordsOn(*rig, "helperCard"), Contains(helper));
    playWithFirstHelper(*rig);
    // The recorded operations hold exactly the 5 points for borrowing. The total may have grown by
    // more, so it gets only a lower bound.
    EXPECT_EQ(getAllOperations(rig->db()).palPoint, 5);
    EXPECT_GE(rig->db().getTotalPalPoint(), palPoints + 5) << "customers drop some too";
    openHelpers(*rig);
    EXPECT_THAT(wordsOn(*rig, "helperCard"), Not(Contains(helper)));
  }

  // The hours add up: after 23 the helper still rests, after 23 + 2 = 25 he is back. The bool is
  // compared with the number of cards that bear his name, 0 or 1.
  for (const auto& [hours, isRested] : {std::pair(23h, false), std::pair(2h, true)}) {
    ann.phone.system.advance(hours);
    ann.launchToHub();
    openHelpers(ann);
    EXPECT_EQ(std::ranges::count(wordsOn(ann, "helperCard"), "Bob"), isRested);
  }
  EXPECT_THAT(wordsOn(ann, "leaderboardRow"), IsSupersetOf({"Ann", "Bob"}));
}

TEST_F(TwoPlayers, AFriendsTicketIsTheThirdThatOpensTheNextCountry) {
  linkAccount(bob, "Bob");
  clearStages(ann, 1, 99);
  // Bob's id exists only once his account is linked, so that has to come first. The two chefs are
  // the other recipients.
  ann.phone.socialSheets.recipients.alwaysAnswer({kChefs[0], kChefs[1], bob.game().backend.parse.facebookId.value()});
  openTicketsForKorea(ann);
  ann.tapObject("requestTicketBtn");
  ann.wait(2s);
  // Ann is not linked yet, so the request asks for her name first and goes on after the answer.
  ann.phone.socialSheets.names.answer("Ann");
  ann.wait(4s);
  EXPECT_FALSE(ann.shows("facebookLoginBtn")) << "the request links the account on its way";
  ann.launchToHub();
  openTicketsForKorea(ann);
  // Two tickets are there without Bob's doing; the third waits until he gives it from his
  // newsletter.
  EXPECT_EQ(ann.objects("helper_confirm").size(), 2);

  bob.launchToHub();
  // Ann's id can be read here because her request has linked her account.
  bob.phone.socialSheets.recipients.alwaysAnswer({ann.game().backend.parse.facebookId.value()});
  bob.tapObject("newsletterBtn");
  bob.wait(1s);
  bob.tapText(bob.text("give"));
  bob.wait(1s);

  ann.launchToHub();
  enterCountry(ann, "region_2");
  EXPECT_TRUE(ann.shows("region_2_1"));
  // The tickets are used up once the country is open.
  EXPECT_THAT(ann.db().dbSettings.inviteTickets, IsEmpty());
}

TEST_F(TwoPlayers, ABoughtTicketOpensTheCountryAndACancelledOneKeepsTheDialog) {
  linkAccount(ann, "Ann");
  openTicketsForKorea(ann);
  // The cancelled purchase comes first. The checks at the top of the second round then prove that
  // it left the dialog open and the country locked, before the same button is tapped again.
  for (const auto outcome : {device::TransactionState::Cancelled, device::TransactionState::Purchased}) {
    ASSERT_TRUE(ann.isAt(scene::requestTicketController));
    EXPECT_FALSE(isCountryUnlocked(ann.db(), 2));
    ann.tapObject("unlockTicketBtn");
    ann.phone.store.answer(outcome);
    ann.wait(3s);
  }
  EXPECT_THAT(ann.phone.store.purchases.back().id, testing::EndsWith(".ticket.korea"));
  EXPECT_TRUE(ann.game().ui.frameGroup.isShown());
  enterCountry(ann, "region_2");
  EXPECT_TRUE(ann.shows("region_2_1"));
}

TEST_F(TwoPlayers, ARedeemedCodeCountsForItsOwnerToo) {
  ann.tapObject("inviteBtn");
  // Two strokes of 200 units upwards bring the code box into reach. The pauses let the page come
  // to rest before the next touch.
  for (int stroke = 0; stroke < 2; ++stroke) {
    ann.wait(700ms);
    ann.drag({135, 270}, {135, 70}, 1s);
  }
  ann.wait(700ms);
  ann.tapObject("codeBox");
  ann.wait(200ms);
  // The code is the other player's user name, which exists without a linked account.
  ann.stage().input.type(bob.state().loginUser->username);
  ann.tapObject("redeemBtn");
  ann.wait(1s);

  // Bob's count comes from the server, so he has to launch again before the dialog can show 1.
  bob.launchToHub();
  bob.tapObject("inviteBtn");
  bob.wait(1s);
  EXPECT_TRUE(bob.showsText(bob.text("currentinvite", 1)));
}

}  // namespace
}  // namespace game
