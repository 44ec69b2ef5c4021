#pragma once

// What the friends' dialogs are laid out from.

#include <functional>

#include "game/ui/Controls.h"

namespace game {

struct Services;

inline constexpr char kHelperSheet[] = "mainMenu/mainMenu_helper";

/// Shows a person's picture, of that side length, at a group's origin: at once, or when it has arrived.
using ShowPhoto = std::function<void(Group& group, const std::string& facebookId, double side)>;

ShowPhoto profilePictures(Services& game);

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
