#pragma once

#include "game/scenes/GameScene.h"
#include "game/scenes/SceneState.h"

namespace game {

/// A screen that leads back to the one from which it was first entered.
class VisitedScreen : public GameScene {
public:
  VisitedScreen(engine::Stage& stage, Services& services) : GameScene(stage, services) { backKeyDelay = 50ms; }

  void willEnterScene() override {
    if (returnScreen_.empty()) returnScreen_ = scenes.previousName();
  }
  void overlayEnded(const std::string&) override { state.overlayName.clear(); }

protected:
  void goBack(engine::Effect effect, engine::Millis time = 500ms) const {
    scenes.gotoScene(returnScreen_, {.effect = effect, .time = time});
  }

private:
  std::string returnScreen_;
};

}  // namespace game
