#pragma once

#include "game/scenes/kitchen/VisitedScreen.h"

namespace game {

/// Shows the treasures, country by country, with the medals won on their stages.
class TreasureController : public VisitedScreen {
public:
  using VisitedScreen::VisitedScreen;

  void createScene() override;
  void enterScene() override;
  void onBackKey() override { goBack(engine::Effect::crossFade); }
};

}  // namespace game
