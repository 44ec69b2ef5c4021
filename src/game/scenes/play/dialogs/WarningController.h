#pragma once

#include "game/scenes/Dialog.h"
#include "game/scenes/SceneState.h"
#include "game/ui/Display.h"

namespace game {

/// Warns before a day that ingredients are low or gone, and leads to where there are more. Takes `WarningParams`.
class WarningController : public Dialog {
public:
  using Dialog::Dialog;

  void createScene() override;
  void enterScene() override;
  void onBackKey() override;

private:
  void offer(DisplayObject& control, bool SceneState::*choice);
  void dismiss();

  Ref<Group> group_;
};

}  // namespace game
