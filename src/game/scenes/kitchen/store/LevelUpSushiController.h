#pragma once

#include "game/db/Records.h"
#include "game/scenes/Dialog.h"

namespace game {

struct LevelUpSushiParams {
  ItemRecord sushi;
  double levelUpCost = 0;
};

/// Asks whether a dish is to go up a level. The store has checked that it can, and does it.
class LevelUpSushiController : public Dialog {
public:
  using Dialog::Dialog;

  void createScene() override;
};

}  // namespace game
