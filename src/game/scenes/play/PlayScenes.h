#pragma once

namespace game {

struct Services;

/// Makes known to the scene manager the play day, its dialogs and its result.
void definePlayScenes(Services& game);

}  // namespace game
