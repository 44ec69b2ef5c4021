#pragma once

// Looping effects that draw the eye. Each replaces its like on the object, and ends with the object.

#include <optional>

#include "game/ui/Display.h"

namespace game {

/// Swings the scale between 1 + magnitude and 1 - magnitude. With a count it ends, at scale 1, after count + 1 swings.
void setBouncy(DisplayObject& object, double magnitude = 0.1, std::optional<int> count = {});
void stopBouncy(DisplayObject& object);

/// Wobbles around the scales that the object has now.
void setJellyBounce(DisplayObject& object, double magnitude = 0.05);
void stopJellyBounce(DisplayObject& object);

/// Hops. Stopping or starting again first puts the object back on the ground.
void setBouncyJump(DisplayObject& object, double height = 10);
void stopBouncyJump(DisplayObject& object);

/// Turns by that many degrees every 10 ms.
engine::Timer startSpinning(DisplayObject& object, double degrees = 1);

}  // namespace game
