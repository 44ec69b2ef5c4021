#include "game/scenes/kitchen/KitchenScenes.h"

#include "game/scenes/GameScene.h"
#include "game/scenes/kitchen/diamonds/GetDiamondController.h"
#include "game/scenes/kitchen/diamonds/IapController.h"
#include "game/scenes/kitchen/refillStamina/RefillStaminaController.h"

namespace game {

void defineKitchenScenes(Services& game) {
  defineScene<GetDiamondController>(game, scene::getDiamondController);
  defineScene<IapController>(game, scene::iapController);
  defineScene<RefillStaminaController>(game, scene::refillStaminaController);
}

}  // namespace game
