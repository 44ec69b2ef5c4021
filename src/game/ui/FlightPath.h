#pragma once

#include <array>

#include "game/ui/Display.h"

namespace game {

/// Carries an object along the cubic Bezier curve of four points, one of `steps` samples a frame, and turns it as its
/// heading turns. It arrives after `steps` - 2 frames, just short of the last point.
engine::Timer flyAlong(DisplayObject& object, const std::array<Vec2, 4>& points, int steps,
                       std::function<void()> onComplete = {});

}  // namespace game
