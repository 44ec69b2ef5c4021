/*
 * On iOS, starts the Game Center client once the application-start event arrives, and sets
 * `gameNetwork` only after a successful sign-in; on other platforms nothing is connected.
 */
#include "game/online/GameNetworkHelper.h"

#include "device/GameNetwork.h"
#include "device/System.h"

namespace game {

GameNetworkHelper::GameNetworkHelper(device::System& system, device::GameNetwork& client) {
  if (system.info().platformName != device::PlatformName::IPhoneOs) return;
  system.events.connect(scope_, [this, &client](device::SystemEvent event) {
    if (event != device::SystemEvent::ApplicationStart) return;
    client.init("gamecenter", scope_, [this, &client](bool signedIn) {
      if (signedIn) gameNetwork = &client;
    });
  });
}

}  // namespace game
