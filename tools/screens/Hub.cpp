#include "game/online/ParseHelper.h"
#include "screens/Tours.h"
#include "support/game/HubSteps.h"

namespace screens {
namespace {

using namespace game;

void swipe(GameRig& rig, engine::Vec2 by) {
  const engine::Vec2 from = rig.stage().screen.center() - by / 2;
  rig.drag(from, from + by, 400ms);
  rig.wait(700ms);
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
  rig.tap(rig.object("region_1_2").localToContent({0, 88}));
  rig.wait(300ms);
  rig.shot("mainMenu_challengers");
}

void tourDailyDiamond(GameRig& rig) {
  rig.launchToHub();
  rig.goAway(25h);
  rig.wait(3s);
  rig.shot("mainMenu_diamondDue");
  rig.tapObject("dailyDiamondBtn");
  rig.wait(1s);
  rig.shot("mainMenu_dailyDiamond");
}

void tourNewsletter(GameRig& rig) {
  rig.launchToHub();
  linkAccount(rig, "Ann Lee");
  const std::string chef = rig.game().backend.parse.friendIds.at(0);
  const auto row = [&](const std::string& kind, const std::string& sender) {
    return R"({"id":")" + kind + R"(","data":")" + kind + R"(","created_time":"2024-03-01T09:00:00+0000",)" +
           R"("from":{"id":")" + chef + R"(","name":")" + sender + R"("}})";
  };
  const std::string rows = row("sendStamina", "Hana Mori") + "," + row("requestTicket", "山田 太郎") + "," +
                           row("requestPalpoint", "Wolfeschlegelsteinhausen Bergerdorff the Younger") + "," +
                           row("sendPalpoint", "Li Wei");
  rig.phone.http.expect("me/apprequests", device::Fate::answer(200, R"({"data":[)" + rows + "]}"));
  rig.launchToHub();
  rig.tapObject("newsletterBtn");
  rig.wait(250ms);
  rig.shot("newsletter_unrolling");
  rig.wait(500ms);
  rig.shot("newsletter");
  rig.tapText(rig.text("claim"));
  rig.shot("newsletter_claimed");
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
  rig.stage().input.type("4f0c9b21de");
  rig.shot("invite_code");
}

}  // namespace screens
