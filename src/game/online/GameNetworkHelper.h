#pragma once

#include "engine/base/Scope.h"

namespace device {
class GameNetwork;
class System;
}  // namespace device

namespace game {

/// Signs the player in to the platform's game network when the application starts on iOS. Making one is all it takes.
class GameNetworkHelper {
public:
  GameNetworkHelper(device::System& system, device::GameNetwork& client);

  /// The client, once it has signed the player in.
  device::GameNetwork* gameNetwork = nullptr;

private:
  engine::Scope scope_;
};

}  // namespace game
