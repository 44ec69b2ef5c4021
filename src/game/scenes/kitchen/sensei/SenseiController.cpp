/*
 * Builds the carousel from the database's senseis. On a hire it writes the choice to the database
 * first, and then brings the cards and the HUD's portrait into line with it.
 */
#include "game/scenes/kitchen/sensei/SenseiController.h"

#include "game/scenes/kitchen/sensei/SenseiModel.h"
#include "game/scenes/kitchen/sensei/SenseiView.h"
#include "game/ui/Ui.h"

namespace game {

void SenseiController::createScene() {
  auto& view = add<SenseiView>(i18n, getAllSenseis(db));
  // The bar would lie over the title.
  ui.frameGroup.hideStaminaBar();
  view.closeBtn->onTap([this] { onBackKey(); });
  view.hireBtnTapped.connect(*this, [this, &view](const SenseiRecord& sensei) {
    setSenseiInUse(db, sensei);
    view.showInUse(sensei);
    ui.frameGroup.setSenseiPhoto(sensei.imgName);
  });
}

}  // namespace game
