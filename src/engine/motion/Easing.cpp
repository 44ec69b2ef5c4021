/*
 * Maps the share of time passed to the share of the way covered, one curve per easing. The helpers
 * give the basic shapes, and ease() mirrors some of them as 1 - f(1 - t) to swap start and end.
 */
#include "engine/motion/Easing.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Dips to about -0.1 near t = 0.42 before it climbs to 1.
double back(double t) {
  constexpr double kOvershoot = 1.70158;  // ten per cent
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// Swings around 1 with a fading amplitude: damping 10 and period 0.3 give about 1.35 at t = 0.15.
double spring(double t, double damping, double period) {
  return 1 - std::exp2(-damping * t) * std::cos(2 * std::numbers::pi * t / period);
}

// A fall and three ever lower hops, each a parabola.
double bounce(double t) {
  // 7.5625 is 2.75 squared, so the hops join at 1: the second gives 0.5 * 0.5 + 0.75 at either
  // end.
  const auto hop = [t](double middle, double top) { return 7.5625 * std::pow(t - middle / 2.75, 2) + top; };
  if (t < 1 / 2.75) return hop(0, 0);
  if (t < 2 / 2.75) return hop(1.5, 0.75);
  if (t < 2.5 / 2.75) return hop(2.25, 0.9375);
  return hop(2.625, 0.984375);
}

// The second half mirrors the first: with power 2, 0.25 gives 0.125 and 0.75 gives 0.875.
double inOut(double t, double power) {
  return t < 0.5 ? std::pow(2 * t, power) / 2 : 1 - std::pow(2 - 2 * t, power) / 2;
}

}  // namespace

double ease(Ease easing, double t) {
  // Pins both ends exactly, since the exponential and elastic curves miss 0 or 1 there by a trace.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (easing) {
    case Ease::linear: return t;
    case Ease::inQuad: return t * t;
    case Ease::outQuad: return t * (2 - t);
    case Ease::inOutQuad: return inOut(t, 2);
    case Ease::inOutCubic: return inOut(t, 3);
    case Ease::inExpo: return std::exp2(10 * (t - 1));
    case Ease::outExpo: return 1 - std::exp2(-10 * t);
    case Ease::inBack: return back(t);
    case Ease::outBack: return 1 - back(1 - t);
    case Ease::inElastic: return 1 - spring(1 - t, 10, 0.3);
    case Ease::outElastic: return spring(t, 10, 0.3);
    case Ease::outExtremeElastic: return spring(t, 7, 0.235);
    case Ease::outBounce: return bounce(t);
  }
  return t;
}

}  // namespace engine
