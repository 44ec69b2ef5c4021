#pragma once

#include "game/ui/Controls.h"

namespace game {

/// How long the player has to take up an offer that runs out, and the steps in which its bar empties.
inline constexpr Millis kOfferTime = 3000ms;
inline constexpr Millis kOfferTick = 10ms;

/// A group in the middle of the screen, with a board of the shared atlas at its origin.
Group& addBoard(Group& dialog, std::string_view frame);

/// On the board's top right corner.
Button& addCloseBtn(Group& board);

}  // namespace game
