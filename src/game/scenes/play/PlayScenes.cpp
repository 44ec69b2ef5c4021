/*
 * Ties the play day, its dialogs and its end of day each to the name by which the scene is known,
 * with one `defineScene` call for each controller.
 */
#include "game/scenes/play/PlayScenes.h"

#include "game/scenes/GameScene.h"
#include "game/scenes/play/dialogs/ConfirmFightSpecialBossController.h"
#include "game/scenes/play/dialogs/ContinueController.h"
#include "game/scenes/play/dialogs/GamePauseController.h"
#include "game/scenes/play/dialogs/InGameBoosterController.h"
#include "game/scenes/play/dialogs/RefillIngredientsController.h"
#include "game/scenes/play/dialogs/WarningController.h"
#include "game/scenes/play/endOfDay/EndOfDayController.h"
#include "game/scenes/play/gamePlay/GamePlayController.h"

namespace game {

// `defineScene` takes the controller's class as its template argument, so a new scene of the day
// needs both an include above and a line here, with a name of its own in `scene`.
void definePlayScenes(Services& game) {
  defineScene<GamePlayController>(game, scene::gamePlayController);
  defineScene<EndOfDayController>(game, scene::endOfDayController);
  defineScene<GamePauseController>(game, scene::gamePauseController);
  defineScene<ContinueController>(game, scene::continueController);
  defineScene<InGameBoosterController>(game, scene::inGameBoosterController);
  defineScene<ConfirmFightSpecialBossController>(game, scene::confirmFightSpecialBossController);
  defineScene<RefillIngredientsController>(game, scene::refillIngredientsController);
  defineScene<WarningController>(game, scene::warningController);
}

}  // namespace game
