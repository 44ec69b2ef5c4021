/*
 * Moves an object along a curve with a frame timer, taking samples at even steps of the curve's
 * parameter and turning the object by the direction from the sample before.
 */
#include "game/ui/FlightPath.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

Vec2 pointOnCurve(const std::array<Vec2, 4>& points, double t) {
  const double u = 1 - t;
  return points[0] * (u * u * u) + points[1] * (3 * t * u * u) + points[2] * (3 * t * t * u) + points[3] * (t * t * t);
}

}  // namespace

engine::Timer flyAlong(DisplayObject& object, const std::array<Vec2, 4>& points, int steps,
                       std::function<void()> onComplete) {
  // With 30 steps it flies 28 frames and ends at t = 28 / 30; with 3 or fewer it still flies one.
  // `steps` must be above 0, as it is also the divisor.
  const int frames = std::max(1, steps - 2);
  const auto advance = [=, &object, previous = points[0], restingRotation = object.rotation, frame = 0]() mutable {
    const Vec2 sample = pointOnCurve(points, static_cast<double>(++frame) / steps);
    const Vec2 step = sample - std::exchange(previous, sample);
    object.x = sample.x;
    object.y = sample.y;
    // The heading is added to the rotation at the start, so a picture that points right follows
    // the curve.
    object.rotation = restingRotation + std::atan2(step.y, step.x) / engine::kRadiansPerDegree;
    if (frame == frames && onComplete) onComplete();
  };
  object.x = points[0].x;
  object.y = points[0].y;
  return object.every(engine::Stage::kFrame, advance, frames);
}

}  // namespace game
