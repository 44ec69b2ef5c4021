#pragma once

#include "game/scenes/Dialog.h"

namespace game {

/// Asks whether to play the tutorial stage, and answers yes with `enterTut`.
class TutorialConfirmationController : public Dialog {
public:
  using Dialog::Dialog;

  void createScene() override;
};

}  // namespace game
