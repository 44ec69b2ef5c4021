/*
 * Registers a controller class under a scene name for each screen and dialog of this part of the
 * game, so that other code can open it by that name without including its header.
 * GetDiamondController, for one, opens the shop through scene::iapController alone.
 */
#include "game/scenes/kitchen/KitchenScenes.h"

#include "game/scenes/GameScene.h"
#include "game/scenes/kitchen/diamonds/GetDiamondController.h"
#include "game/scenes/kitchen/diamonds/IapController.h"
#include "game/scenes/kitchen/fridge/FridgeController.h"
#include "game/scenes/kitchen/fridge/FridgeDialogs.h"
#include "game/scenes/kitchen/gacha/GachaController.h"
#include "game/scenes/kitchen/library/LibraryController.h"
#include "game/scenes/kitchen/refillStamina/RefillStaminaController.h"
#include "game/scenes/kitchen/sensei/SenseiController.h"
#include "game/scenes/kitchen/store/ConfirmBuyController.h"
#include "game/scenes/kitchen/store/LevelUpSushiController.h"
#include "game/scenes/kitchen/store/StoreController.h"
#include "game/scenes/kitchen/treasure/TreasureController.h"

namespace game {

// A new scene needs its header above and a line here with its own name. The constants are also
// compared elsewhere: IapController checks the previous screen against scene::gachaController, so
// a scene moved to another constant must be changed there as well.
void defineKitchenScenes(Services& game) {
  defineScene<StoreController>(game, scene::storeController);
  defineScene<ConfirmBuyController>(game, scene::confirmBuyController);
  defineScene<LevelUpSushiController>(game, scene::levelUpSushiController);
  defineScene<GetDiamondController>(game, scene::getDiamondController);
  defineScene<IapController>(game, scene::iapController);
  defineScene<RefillStaminaController>(game, scene::refillStaminaController);

  defineScene<GachaController>(game, scene::gachaController);
  defineScene<FridgeController>(game, scene::fridgeController);
  defineScene<BuyIngredientController>(game, scene::buyIngredientController);
  defineScene<ExpandFridgeController>(game, scene::expandFridgeController);
  defineScene<ConfirmExpandController>(game, scene::confirmExpandController);
  defineScene<TreasureController>(game, scene::treasureController);
  defineScene<LibraryController>(game, scene::libraryController);
  defineScene<SenseiController>(game, scene::senseiController);
}

}  // namespace game
