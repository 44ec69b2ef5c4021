#include "game/scenes/social/SocialScenes.h"

#include "game/scenes/GameScene.h"

namespace game {

void defineSocialScenes(Services&) {}

}  // namespace game
