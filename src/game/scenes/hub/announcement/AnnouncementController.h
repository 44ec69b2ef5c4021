#pragma once

#include "game/scenes/Dialog.h"

namespace game {

/// Shows the whole text of a newsletter row. It claims nothing.
class AnnouncementController : public Dialog {
public:
  using Dialog::Dialog;

  void createScene() override;
};

}  // namespace game
