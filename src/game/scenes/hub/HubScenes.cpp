#include "game/scenes/hub/HubScenes.h"

#include "game/scenes/GameScene.h"
#include "game/ui/Ui.h"

namespace game {
namespace {

/// Stands in for the hub until the world map is built.
class BareHub : public GameScene {
public:
  using GameScene::GameScene;

  void createScene() override {
    ui.frameGroup.build();
    ui.doors.renderDoorsWithLogo(*this, [] {});
  }

  void enterScene() override {
    for (const auto name :
         {scene::gamePlayController, scene::endOfDayController, scene::storeController, scene::gachaController,
          scene::fridgeController, scene::libraryController, scene::treasureController, scene::senseiController}) {
      scenes.purgeScene(name);
    }
  }
};

}  // namespace

void defineHubScenes(Services& game) {
  defineScene<BareHub>(game, scene::mainMenuController);
}

}  // namespace game
