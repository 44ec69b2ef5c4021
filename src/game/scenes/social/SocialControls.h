#pragma once

// What the friends' dialogs are laid out from.

#include "game/scenes/ProfilePictures.h"
#include "game/ui/Controls.h"

namespace game {

inline constexpr char kHelperSheet[] = "mainMenu/mainMenu_helper";

/// A player's level in red, for the corner of their picture.
Text& addLevelMark(Group& parent, int level);

/// The social network's long button, with a light that sweeps across it. What it says goes into `caption`.
class FacebookButton : public engine::Fluent<FacebookButton, Group> {
public:
  /// The room beside the network's mark.
  static constexpr double kCaptionWidth = 200;

  explicit FacebookButton(engine::Stage& stage);

  Ref<Button> button;
  Ref<Group> caption;
};

}  // namespace game
