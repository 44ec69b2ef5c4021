#pragma once

namespace game {

struct Services;

/// Makes known to the scene manager the kitchen, the shops and the collections.
void defineKitchenScenes(Services& game);

}  // namespace game
