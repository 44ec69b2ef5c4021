#pragma once

#include "engine/motion/Tweens.h"

namespace engine {

/// A set of timers and tweens that stand still, go on and end together. It forgets those that have ended.
class TimerManager {
public:
  explicit TimerManager(Timers& timers) : timers_(timers) {}

  Timer after(const Scope& owner, Millis delay, std::function<void()> callback);
  Timer every(const Scope& owner, Millis interval, std::function<void()> callback, int runs = Timers::kEndless);

  /// Takes in a tween, or a timer that was started elsewhere.
  Timer track(Timer timer);

  /// What is added during a pause waits for its end too.
  void pauseAll() { isPaused_ = true, forAll(&Timer::pause); }
  void resumeAll() { isPaused_ = false, forAll(&Timer::resume); }
  void cancelAll() const { forAll(&Timer::cancel); }

private:
  void forAll(void (Timer::*action)() const) const;

  Timers& timers_;
  std::vector<Timer> tracked_;
  bool isPaused_ = false;
};

}  // namespace engine
