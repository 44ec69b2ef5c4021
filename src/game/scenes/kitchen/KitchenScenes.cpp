#include "game/scenes/kitchen/KitchenScenes.h"

#include "game/scenes/GameScene.h"

namespace game {

void defineKitchenScenes(Services&) {}

}  // namespace game
