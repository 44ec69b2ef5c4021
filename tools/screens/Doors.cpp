#include "device/desktop/Sheets.h"
#include "screens/Tours.h"
#include "wire/Paths.h"

namespace screens {

void tourDoors(game::GameRig& rig) {
  rig.phone.http.expect(std::string(wire::function::kLevelData), device::Fate::delayed(2s));
  rig.launch();
  rig.wait(1s);
  rig.shot("doors_loading");
  rig.waitFor(game::scene::mainMenuController);
  rig.wait(1s);
  rig.shot("doors");
}

void tourAccountRenewed(game::GameRig& rig) {
  rig.launchToDoors();
  rig.quit();
  // The stored password is lost, so the next start makes the account anew from the saved game and says so.
  rig.phone.credentials.secrets.clear();
  rig.launchToDoors();
  // The rig's phone only records the alert that the game raised; the desktop's sheets draw it as a player sees it.
  device::Sheets sheets(rig.stage().system(), std::string(rig.game().i18n.language()));
  const engine::Scope owner;
  sheets.show(rig.phone.alerts.current(), owner, [](int) {});
  rig.wait(1s);
  rig.shot("doors_accountRenewed");
  rig.phone.alerts.answer(0);
}

}  // namespace screens
