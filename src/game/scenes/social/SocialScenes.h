#pragma once

namespace game {

struct Services;

/// Makes known to the scene manager the dialogs in which the player meets friends.
void defineSocialScenes(Services& game);

}  // namespace game
