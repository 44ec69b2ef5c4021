#pragma once

#include "engine/motion/Tweens.h"

namespace engine {

/// A set of timers and tweens that stand still, go on and end together. It forgets those that have ended.
class TimerManager {
public:
  explicit TimerManager(Timers& timers) : timers_(timers) {}

  Timer after(const Scope& owner, Millis delay, std::function<void()> callback);
  Timer every(const Scope& owner, Millis interval, std::function<void()> callback, int runs = Timers::kEndless);
  Tween track(Tween tween);

  void pauseAllTimers() const { forAll(trackedTimers_, &Timer::pause); }
  void resumeAllTimers() const { forAll(trackedTimers_, &Timer::resume); }
  void cancelAllTimers() const { forAll(trackedTimers_, &Timer::cancel); }
  void pauseAllTweens() const { forAll(trackedTweens_, &Timer::pause); }
  void resumeAllTweens() const { forAll(trackedTweens_, &Timer::resume); }
  void cancelAllTweens() const { forAll(trackedTweens_, &Timer::cancel); }

private:
  static void forAll(const std::vector<Timer>& timers, void (Timer::*action)() const);

  Timers& timers_;
  std::vector<Timer> trackedTimers_;
  std::vector<Tween> trackedTweens_;
};

}  // namespace engine
