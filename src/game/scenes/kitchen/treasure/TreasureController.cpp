/*
 * Builds the medal screen from the stored stages, sends its back button through `onBackKey`, and
 * hides the frame group on entering.
 */
#include "game/scenes/kitchen/treasure/TreasureController.h"

#include "game/config/Config.h"
#include "game/scenes/kitchen/treasure/TreasureView.h"
#include "game/ui/Ui.h"

namespace game {

void TreasureController::createScene() {
  auto& view = add<TreasureView>(i18n, game.config.keys.EDITION, getTreasures(db, game.tables));
  view.backBtn->onTap([this] { onBackKey(); });
}

void TreasureController::enterScene() {
  ui.frameGroup.hideFrameGroup();
}

}  // namespace game
