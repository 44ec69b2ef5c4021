#pragma once

#include "game/scenes/kitchen/VisitedScreen.h"

namespace game {

/// Lets the player hire another sensei, who then narrates and looks out of the HUD.
class SenseiController : public VisitedScreen {
public:
  using VisitedScreen::VisitedScreen;

  void createScene() override;
  void onBackKey() override { goBack(engine::Effect::none); }
};

}  // namespace game
