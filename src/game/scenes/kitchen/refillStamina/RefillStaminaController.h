#pragma once

#include "game/scenes/Dialog.h"

namespace game {

/// Offers two ways to more stamina: asking friends, and filling it for diamonds.
class RefillStaminaController : public Dialog {
public:
  using Dialog::Dialog;

  void createScene() override;
  void onBackKey() override {
    answer([this] { hide(engine::Effect::zoomOutIn, 200ms); });
  }

private:
  void buy();
  void askFriends();
};

}  // namespace game
