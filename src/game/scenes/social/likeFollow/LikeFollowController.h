#pragma once

#include "game/scenes/Dialog.h"

namespace game {

/// A banner that leads to the makers' page on one of two networks, and remembers that the player went there.
class LikeFollowController : public Dialog {
public:
  using Dialog::Dialog;

  void createScene() override;

private:
  void like();
  void follow();
};

}  // namespace game
