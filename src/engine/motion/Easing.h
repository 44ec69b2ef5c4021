#pragma once

namespace engine {

enum class Ease {
  linear,
  inQuad,
  outQuad,
  inOutQuad,
  inOutCubic,
  inExpo,
  outExpo,
  inBack,
  outBack,
  inElastic,
  outElastic,
  outExtremeElastic,
  outBounce,
};

/// How far a tween has come, 0 at its start and 1 at its end, when the share `t` of its time has passed.
double ease(Ease easing, double t);

}  // namespace engine
