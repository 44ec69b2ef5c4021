/*
 * Tours the hub itself: the map with its stages, the tutorial, the daily diamond, the newsletter
 * and the invitations. The tours drive it as a player would, with taps, swipes and waits. What
 * would take long to earn, such as cleared stages, a linked account or invited friends, is set
 * directly, and the newsletter's rows come from a prepared server answer. The waits belong to the
 * script, since a step taken too soon could meet a screen that is still moving.
 */
#include "game/online/ParseHelper.h"
#include "game/scenes/SceneNames.h"
#include "game/ui/Tutorial.h"
#include "game/ui/TutorialView.h"
#include "game/ui/Ui.h"
#include "screens/Tours.h"
#include "support/game/HubSteps.h"
#include "support/game/TutorialSteps.h"

namespace screens {
namespace {

using namespace game;

void swipe(GameRig& rig, engine::Vec2 by) {
  // Centres the drag on the screen: {-170, 0} runs from 85 right of the middle to 85 left of it.
  const engine::Vec2 from = rig.stage().screen.center() - by / 2;
  rig.drag(from, from + by, 400ms);
  rig.wait(700ms);
}

/// Takes the tutorial up to the step before `key`, and comes back to the hub.
void resumeTutorialAt(GameRig& rig, std::string_view key) {
  // The tutorial moves first and the hub opens after it, so that the hub comes up with the new
  // step.
  skipTutorialTo(rig.game().ui.tutorial, key);
  rig.open(scene::mainMenuController);
  rig.wait(2s);
}

/// Does what the tutorial points at, or reads on.
void followTutorial(GameRig& rig) {
  const Tutorial& tutorial = rig.game().ui.tutorial;
  // A step without a target is passed by tapping its bubble. Both are dereferenced, so call this
  // only while the tutorial shows one of the two.
  rig.tap(tutorial.currentTarget() ? *tutorial.currentTarget() : *tutorial.view().bubble());
  rig.wait(2s);
}

}  // namespace

void tourMap(GameRig& rig) {
  rig.launchToHub();
  rig.shot("mainMenu");
  swipe(rig, {-170, 0});
  rig.shot("mainMenu_locked");
  swipe(rig, {170, 0});
  enterCountry(rig);
  rig.shot("mainMenu_stages");
  rig.tapObject("backBtn");
  rig.wait(1s);

  clearStages(rig, 1, 1, 1.7);
  clearStages(rig, 1, 2, 1.4);
  linkAccount(rig, "Ann Lee");
  rig.shot("mainMenu_friends");
  enterCountry(rig);
  swipe(rig, {180, 0});
  // The point is given in the stage's own coordinates, so it holds wherever the swipe has moved
  // the map.
  rig.tap(rig.object("region_1_2").localToContent({0, 88}));
  rig.wait(300ms);
  rig.shot("mainMenu_challengers");
}

void tourHubTutorial(GameRig& rig) {
  rig.launchToHub();
  resumeTutorialAt(rig, "thisismainmenu");
  rig.shot("mainMenu_tutorialWelcome");
  followTutorial(rig);
  rig.shot("mainMenu_tutorialGacha");

  resumeTutorialAt(rig, "invitefriendsforreward");
  rig.shot("mainMenu_tutorialInvite");
  followTutorial(rig);
  // Following the invite step leads to a screen that has to be closed before the tutorial goes on.
  rig.tapObject("closeBtn");
  rig.wait(2s);
  rig.shot("mainMenu_tutorialFarewell");
  followTutorial(rig);
  rig.shot("mainMenu_tutorialCountry");
  followTutorial(rig);
  rig.shot("mainMenu_tutorialStage");
}

void tourDailyDiamond(GameRig& rig) {
  rig.launchToHub();
  rig.tapObject("dailyDiamondBtn");
  rig.wait(300ms);
  rig.shot("mainMenu_diamondNotYet");
  rig.wait(3s);
  // An hour more than a day, so that the diamond refused above is due on return.
  rig.goAway(25h);
  rig.wait(3s);
  rig.shot("mainMenu_diamondDue");
  rig.tapObject("dailyDiamondBtn");
  rig.wait(1s);
  rig.shot("mainMenu_dailyDiamond");
}

void tourNewsletter(GameRig& rig) {
  rig.launchToHub();
  rig.tapObject("newsletterBtn");
  rig.wait(1s);
  rig.shot("newsletter_unlinked");
  rig.tapObject("closeBtn");
  rig.wait(1s);
  linkAccount(rig, "Ann Lee");
  // Each sender is another of the player's friends, with a face of their own.
  const auto& friends = rig.game().backend.parse.friendIds;
  std::size_t senders = 0;
  const auto row = [&](const std::string& kind, const std::string& sender) {
    // The index wraps round, so a list shorter than the six rows repeats its friends. An empty
    // list would divide by zero, which is why the account is linked first.
    const std::string& chef = friends.at(senders++ % friends.size());
    // The id is the kind and the length of the sender's name in bytes, "sendStamina9" for Hana
    // Mori. Two rows of one kind therefore need names of different lengths. Nothing is escaped
    // here, so the arguments must already be valid inside a JSON string.
    return R"({"id":")" + kind + std::to_string(sender.size()) + R"(","data":")" + kind +
           R"(","created_time":"2024-03-01T09:00:00+0000",)" + R"("from":{"id":")" + chef + R"(","name":")" + sender +
           R"("}})";
  };
  // The names try the layout with other scripts, great length, and characters that formatting or
  // markup could mistake for their own. The escaped quotes around Chef reach the JSON as \" and so
  // the game as plain quotes.
  const std::string rows = row("sendStamina", "Hana Mori") + "," + row("requestTicket", "山田 太郎") + "," +
                           row("requestPalpoint", "Wolfeschlegelsteinhausen Bergerdorff the Younger") + "," +
                           row("requestStamina", "%s {0} <b>\\\"Chef\\\"</b> /n") + "," +
                           row("sendStamina", std::string(80, 'M')) + "," + row("sendPalpoint", "Li Wei");
  // Prepared before the relaunch, so that the answer is ready whenever the game asks for it.
  rig.phone.http.expect("me/apprequests", device::Fate::answer(200, R"({"data":[)" + rows + "]}"));
  rig.launchToHub();
  rig.tapObject("newsletterBtn");
  rig.wait(250ms);
  rig.shot("newsletter_unrolling");
  rig.wait(500ms);
  rig.shot("newsletter");
  rig.tapText(rig.text("claim"));
  rig.shot("newsletter_claimed");
  swipe(rig, {0, -150});
  rig.shot("newsletter_end");
}

void tourInvitations(GameRig& rig) {
  rig.launchToHub();
  rig.state().loginUser->inviteFriends = 12;
  rig.tapObject("inviteBtn");
  rig.wait(700ms);
  rig.shot("invite");
  swipe(rig, {0, -140});
  rig.shot("invite_share");
  swipe(rig, {0, -200});
  rig.tapObject("codeBox");
  rig.wait(200ms);
  // type() names no field, so the tap on the code box has to come first.
  rig.stage().input.type("4f0c9b21de");
  rig.shot("invite_code");
}

}  // namespace screens
