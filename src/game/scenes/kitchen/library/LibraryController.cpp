/*
 * Opens the collection: builds the view from the dishes that the model reads, shows a tapped dish
 * as an overlay on top of it, and sends both the back button and the back key to the main menu.
 */
#include "game/scenes/kitchen/library/LibraryController.h"

#include "game/scenes/SceneParams.h"
#include "game/scenes/kitchen/library/LibraryModel.h"
#include "game/scenes/kitchen/library/LibraryView.h"
#include "game/ui/Ui.h"

namespace game {

void LibraryController::createScene() {
  auto& view = add<LibraryView>(i18n, getAllSushis(db));
  view.backBtn->onTap([this] { onBackKey(); });
  view.sushiTapped.connect(*this, [this](const ItemRecord& dish) {
    scenes.showOverlay(scene::sushiController,
                       {.effect = engine::Effect::zoomOutIn, .time = 200ms, .params = SushiParams{dish}});
  });
  ui.frameGroup.hideFrameGroup();
}

void LibraryController::onBackKey() {
  scenes.gotoScene(scene::mainMenuController, {.effect = engine::Effect::crossFade, .time = 200ms});
}

}  // namespace game
