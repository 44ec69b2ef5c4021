/*
 * Gives scene controllers direct references into the shared services, plus two helpers built on
 * them. As these members are references, the stage and the services must outlive the scene.
 */
#include "game/scenes/GameScene.h"

#include "device/Device.h"
#include "engine/Stage.h"
#include "game/scenes/SceneState.h"

namespace game {

GameScene::GameScene(engine::Stage& stage, Services& game)
    : Scene(stage),
      game(game),
      screen(stage.screen),
      i18n(game.i18n),
      db(game.db),
      ui(game.ui),
      scenes(game.scenes),
      state(game.state) {}

void GameScene::track(std::string eventId, std::string area, std::optional<double> value) const {
  game.device.analytics.design({std::move(eventId), std::move(area), value});
}

void GameScene::offerDiamonds(std::any returnParams) const {
  // Both return fields are set before the overlay is requested, so they are in place whenever it
  // gets built.
  state.iapReturnScene = name;
  state.iapReturnParams = std::move(returnParams);
  scenes.showOverlay(scene::getDiamondController);
}

}  // namespace game
