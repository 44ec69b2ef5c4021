#pragma once

// What flies through the screen before a day's result is shown. Each removes itself, and then goes on.

#include <functional>

#include "game/config/Edition.h"
#include "game/ui/Display.h"

namespace game {

/// From 1 (bronze) to 3 (gold).
void animateMedal(Group& parent, int grade, std::function<void()> onDone);

void animateLevelUp(Group& parent, Edition edition, std::function<void()> onDone);

}  // namespace game
