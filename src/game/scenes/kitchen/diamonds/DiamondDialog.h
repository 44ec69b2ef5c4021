#pragma once

#include "game/scenes/Dialog.h"

namespace game {

/// A dialog on the way to more diamonds, which leads back to wherever they ran out.
class DiamondDialog : public Dialog {
public:
  using Dialog::Dialog;

protected:
  /// Shows the dialog that sent the player here once more. When a screen did, this one hides with the effect.
  void goBack(engine::Effect hidingEffect) const;
};

}  // namespace game
