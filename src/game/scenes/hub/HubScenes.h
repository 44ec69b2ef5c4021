#pragma once

namespace game {

struct Services;

/// Makes known to the scene manager the hub and its dialogs.
void defineHubScenes(Services& game);

}  // namespace game
