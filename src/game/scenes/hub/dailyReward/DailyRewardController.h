#pragma once

#include "game/scenes/Dialog.h"

namespace game {

/// The stamp card. Today's reward is claimed the moment it opens, whatever the player then does.
class DailyRewardController : public Dialog {
public:
  using Dialog::Dialog;

  void createScene() override;
  void enterScene() override;
};

}  // namespace game
