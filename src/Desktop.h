#pragma once

#include <functional>

namespace game {

class Game;

/// Plays the game in a window of the desktop until the player closes it, or until `goesOn` says no after a frame.
void playOnDesktop(const std::function<bool(Game&)>& goesOn = {});

}  // namespace game
