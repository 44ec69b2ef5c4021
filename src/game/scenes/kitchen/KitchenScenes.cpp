#include "game/scenes/kitchen/KitchenScenes.h"

#include "game/scenes/GameScene.h"
#include "game/scenes/kitchen/diamonds/GetDiamondController.h"
#include "game/scenes/kitchen/diamonds/IapController.h"
#include "game/scenes/kitchen/refillStamina/RefillStaminaController.h"
#include "game/scenes/kitchen/store/ConfirmBuyController.h"
#include "game/scenes/kitchen/store/LevelUpSushiController.h"
#include "game/scenes/kitchen/store/StoreController.h"

namespace game {

void defineKitchenScenes(Services& game) {
  defineScene<StoreController>(game, scene::storeController);
  defineScene<ConfirmBuyController>(game, scene::confirmBuyController);
  defineScene<LevelUpSushiController>(game, scene::levelUpSushiController);
  defineScene<GetDiamondController>(game, scene::getDiamondController);
  defineScene<IapController>(game, scene::iapController);
  defineScene<RefillStaminaController>(game, scene::refillStaminaController);
}

}  // namespace game
