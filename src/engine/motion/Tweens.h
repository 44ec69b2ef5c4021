#pragma once

#include <optional>
#include <string_view>

#include "engine/motion/Easing.h"
#include "engine/motion/Timers.h"

namespace engine {

class DisplayObject;
struct TweenState;

/// What a tween changes and how: `object.tweenTo({.y = 40, .alpha = 0, .time = 200ms, .ease = Ease::outQuad})`.
struct TweenParams {
  std::optional<double> x, y;
  std::optional<double> scale;  ///< Both scales at once.
  std::optional<double> xScale, yScale, rotation, alpha, width, height, maskX, maskY;
  Millis time = 500ms;
  Millis delay = 0ms;
  Ease ease = Ease::linear;
  std::string_view tag;

  /// Dropped with the object, so it may use whatever outlives the object.
  std::function<void()> onComplete;
};

/// A handle on a tween. A tween is a timer that moves an object on its way, and is paused and cancelled like one.
using Tween = Timer;

/// Moves display objects over time. A tween reads its start values when its delay is over, and from then on takes
/// its properties over from older tweens of the same object, which still end when they are due.
class Tweens {
public:
  explicit Tweens(Timers& timers) : timers_(timers) {}

  Tween to(DisplayObject& target, TweenParams params);

  /// Gives the object the values at once, and tweens it back to those that it had.
  Tween from(DisplayObject& target, TweenParams params);

  void pause(std::string_view tag) const;
  void resume(std::string_view tag) const;
  void cancel(std::string_view tag) const;
  void cancel(const DisplayObject& target) const;
  void cancel(const DisplayObject& target, std::string_view tag) const;

  /// Puts the object where its tweens of that tag would leave it, and cancels them without calling back.
  void skip(const DisplayObject& target, std::string_view tag);

  /// Brings every object to where the timers' present puts it.
  void update();

private:
  void begin(TweenState& tween);
  void show(TweenState& tween, double share);

  Timers& timers_;
  std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace engine
