#include "game/scenes/play/PlayScenes.h"

#include "game/scenes/GameScene.h"

namespace game {

void definePlayScenes(Services&) {}

}  // namespace game
