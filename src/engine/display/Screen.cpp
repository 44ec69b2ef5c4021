/*
 * Fits the visible area into a window: without a gap, 480 by 320 in 1000 by 640 gives scale 2 and
 * side bars of 20.
 */
#include "engine/display/Screen.h"

#include <algorithm>
#include <cmath>

namespace engine {

Transform Screen::fitInto(Vec2 pixels) const {
  const double scale = std::min(pixels.x / visibleWidth(), pixels.y / height);
  const Vec2 bars = (pixels - visibleSize() * scale) / 2;
  return {scale, 0, 0, scale, std::round(bars.x) + gap * scale, std::round(bars.y)};
}

}  // namespace engine
