#pragma once

#include "game/scenes/Dialog.h"

namespace game {

/// Sells a refill of a container that has run empty, for three seconds. The play day adds the pieces.
class RefillIngredientsController : public Dialog {
public:
  using Dialog::Dialog;

  void createScene() override;

private:
  void decline();
};

}  // namespace game
