#pragma once

#include "game/ui/Display.h"

namespace game {

/// The height of the screen that a title bar covers.
inline constexpr double kTitleBarHeight = 56;

/// A screen's name at the top centre.
Text& addScreenTitle(Group& parent, std::string title, double size);

/// The atlas's curtain along the top edge, with the screen's name on it.
Text& addTitleBar(Group& parent, const ImageSheet& sheet, std::string title, double size);

}  // namespace game
