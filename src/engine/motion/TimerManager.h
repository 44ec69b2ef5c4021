#pragma once

#include "engine/motion/Tweens.h"

namespace engine {

/// A clock of its own: a set of timers and tweens that stand still, go on and end together. It forgets those that have
/// ended.
class TimerManager {
public:
  explicit TimerManager(Timers& timers) : timers_(timers) {}

  Timer after(const Scope& owner, Millis delay, std::function<void()> callback);
  Timer every(const Scope& owner, Millis interval, std::function<void()> callback, int runs = Timers::kEndless);

  /// Takes in a tween, or a timer that was started elsewhere.
  Timer track(Timer timer);

  /// What is added during a pause waits for its end too.
  void pauseAll();
  void resumeAll();
  void cancelAll() const { forAll(&Timer::cancel); }

  /// The time that has passed outside of pauses, as the timers count it.
  Millis now() const { return (isPaused_ ? pausedAt_ : timers_.now()) - pausedFor_; }

private:
  void forAll(void (Timer::*action)() const) const;

  Timers& timers_;
  std::vector<Timer> tracked_;
  bool isPaused_ = false;
  Millis pausedAt_{0};
  Millis pausedFor_{0};
};

}  // namespace engine
