#pragma once

#include "game/scenes/Dialog.h"

namespace game {

/// Shows a dish of the collection in large, with the parts that it is built from.
class SushiController : public Dialog {
public:
  using Dialog::Dialog;

  void createScene() override;
};

}  // namespace game
