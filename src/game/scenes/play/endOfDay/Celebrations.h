#pragma once

// What flies through the screen before a day's result is shown. Each removes itself, and then goes on.

#include <functional>
#include <string>

#include "game/ui/Display.h"

namespace game {

/// From 1 (bronze) to 3 (gold), with the medal's name on a ribbon beneath it.
void animateMedal(Group& parent, int grade, std::string caption, std::function<void()> onDone);

/// Its congratulation is lettered in Japanese for a player who reads Japanese, and in English for any other.
void animateLevelUp(Group& parent, bool inJapanese, std::function<void()> onDone);

}  // namespace game
