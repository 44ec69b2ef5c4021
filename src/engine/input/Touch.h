#pragma once

#include "engine/base/Clock.h"
#include "engine/base/Geometry.h"

namespace engine {

enum class TouchPhase { began, moved, ended, cancelled };

/// One event of the finger, in screen coordinates.
struct Touch {
  TouchPhase phase;
  Vec2 position;

  /// Where the touch began.
  Vec2 start;

  /// The system timer at the event.
  Millis time;

  Vec2 offset() const { return position - start; }
  bool isOver() const { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }
};

}  // namespace engine
