#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Scope.h"

namespace engine {

struct TimerState;

/// A handle on a timer. Every call is harmless on an empty handle and on a timer that has ended.
class Timer {
public:
  Timer() = default;

  /// True while runs are still to come, paused or not.
  bool active() const;
  bool paused() const;

  /// How often the timer has run, counting a run in progress.
  int count() const;

  /// The time until the next run.
  Millis remaining() const;

  /// Keeps the time left until the next run.
  void pause() const;
  void resume() const;
  void cancel() const;

private:
  friend class Timers;
  explicit Timer(std::weak_ptr<TimerState> state) : state_(std::move(state)) {}

  std::weak_ptr<TimerState> state_;
};

/// Runs callbacks after a delay. Timers catch up: every run that fell due during a step happens in that step, in the
/// order of their due times, so a game plays the same at any frame rate.
class Timers {
public:
  static constexpr int kEndless = 0;

  Timers() = default;
  Timers(const Timers&) = delete;
  Timers& operator=(const Timers&) = delete;

  Timer after(const Scope& owner, Millis delay, std::function<void()> callback);
  Timer every(const Scope& owner, Millis interval, std::function<void()> callback, int runs = kEndless);

  /// The time that the timers have lived through; inside a callback, the moment at which it was due.
  Millis now() const { return now_; }

  void advance(Millis elapsed);

private:
  std::shared_ptr<TimerState> nextDue(Millis limit) const;

  Millis now_{0};
  std::vector<std::shared_ptr<TimerState>> timers_;
};

}  // namespace engine
