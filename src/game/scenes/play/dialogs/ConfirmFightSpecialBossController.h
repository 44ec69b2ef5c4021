#pragma once

#include "game/scenes/Dialog.h"

namespace game {

/// Sells the fight with the special boss.
class ConfirmFightSpecialBossController : public Dialog {
public:
  using Dialog::Dialog;

  void createScene() override;
};

}  // namespace game
