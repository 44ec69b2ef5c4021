#pragma once

#include "game/ui/Display.h"

namespace game {

/// An invisible sheet that, while switched on, keeps all input from the screens, the dialogs and the HUD.
class InputBlocker {
public:
  explicit InputBlocker(Group& layer)
      : sheet_(layer.addHitArea(layer.stage().screen.visibleSize(), layer.stage().screen.center())) {
    sheet_->swallowInput();
    enableTouch();
  }

  void disableTouch() { sheet_->isHitTestable = true; }
  void enableTouch() { sheet_->isHitTestable = false; }
  bool isBlocking() const { return sheet_->isHitTestable; }

private:
  Ref<DisplayObject> sheet_;
};

}  // namespace game
