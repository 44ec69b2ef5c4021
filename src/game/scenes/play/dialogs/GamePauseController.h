#pragma once

#include "game/scenes/Dialog.h"

namespace game {

/// Shown while the player has paused the day: back to it, or off to the hub.
class GamePauseController : public Dialog {
public:
  using Dialog::Dialog;

  void createScene() override;
  void onBackKey() override;

private:
  void resume();
};

}  // namespace game
