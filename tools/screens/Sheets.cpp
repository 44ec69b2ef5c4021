/*
 * Pictures the sheets with which the desktop takes the place of a phone's dialogs: names,
 * recipients and posts, messages and links, purchases, and the game's own alerts. All of them are
 * drawn by one device::Sheets on the rig's stage, which the social, sharing and store objects
 * share. Only the look matters here, so the callbacks do nothing with the answers. One sheet is
 * shown at a time, and it is closed before the next one opens.
 */
#include "device/desktop/Sheets.h"

#include "device/desktop/DesktopSharing.h"
#include "device/desktop/DesktopSocialSheets.h"
#include "device/desktop/PracticeStore.h"
#include "game/config/Config.h"
#include "screens/Tours.h"
#include "support/device/FakeSession.h"

namespace screens {

void tourSocialSheets(game::GameRig& rig) {
  rig.launchToHub();
  device::Sheets sheets(rig.stage().system(), std::string(rig.game().i18n.language()));
  device::DesktopSocialSheets social(sheets);
  // Lives to the end of the tour, and so longer than any use of the sheets shown with it.
  const engine::Scope owner;
  const std::string& link = rig.game().config.keys.VANTLINK;
  // Shoots the sheet on show and closes it with the back key, so each call has to follow the
  // opening of one sheet that this key can close.
  const auto look = [&](const std::string& name) {
    rig.wait(1s);
    rig.shot(name);
    rig.pressBackKey();
    rig.wait(1s);
  };

  social.askName(owner, [](const auto&) {});
  look("sheet_name");
  device::RequestDraft request{rig.text("requestticketmsg")};
  for (const char* name : {"Hana Mori", "山田 太郎", "Kenji Ito", "Mei Lin", "Ji-woo Seo", "WWWWWWWWWWWWWWWW", "Bo"}) {
    // size() is read before the push, so it is 1 for the second name alone: 山田 太郎 starts out
    // chosen. The row of sixteen W tries a very wide name.
    request.friends.push_back({.name = name, .chosen = request.friends.size() == 1});
  }
  social.pickRecipients(request, owner, [](const auto&) {});
  look("sheet_request");
  social.confirmPost({rig.text("facebookinvitemessage", "4f0c9b21de"), link}, owner, [](bool) {});
  look("sheet_post");

  device::Surroundings around;
  device::FakeSession session(around);
  device::Mailbox mailbox;
  device::DesktopSharing sharing(sheets, session, mailbox);
  sharing.composeSms(rig.text("lineinvitemessage", link, "4f0c9b21de"));
  look("sheet_message");
  sharing.openUrl(link);
  look("sheet_link");
  device::PracticeStore store(device::StoreKind::Google, rig.phone.folders, sheets, mailbox);
  store.purchase({.id = "diamond10", .title = rig.text("ndiamonds", 10), .price = "$ 0.99"});
  look("sheet_purchase");
  store.restore();
  look("sheet_restore");
  sheets.show({.message = rig.text("rate5starsfordiamonds", 10),
               .buttons = {rig.text("loveit"), rig.text("dontknow"), rig.text("no")}},
              owner, [](int) {});
  look("sheet_rating");
  rig.tapText(rig.text("no"));  // An alert waits for an answer; the back key leaves it standing.
  rig.wait(1s);

  // The game's own alerts: the back key at the hub, a lost connection, a full disk and a first start offline.
  const std::pair<device::Alert, const char*> alerts[] = {
      {{rig.text("askexit"), rig.text("sureexit"), {rig.text("yes"), rig.text("no")}}, "sheet_exit"},
      {{rig.text("error"), rig.text("stronginternetconnection"), {rig.text("tryagain")}}, "sheet_offline"},
      {{rig.text("error"), rig.text("savefailed"), {rig.text("ok")}}, "sheet_saveFailed"},
      {{"Error", rig.text("firsttimerun"), {rig.text("ok")}}, "sheet_firstRun"},
  };
  for (const auto& [alert, name] : alerts) {
    sheets.show(alert, owner, [](int) {});
    rig.wait(1s);
    rig.shot(name);
    // The last button closes the alert: "no" for the exit, the only one for the others. An alert
    // added here needs at least one button.
    rig.tapText(alert.buttons.back());
    rig.wait(1s);
  }
}

}  // namespace screens
