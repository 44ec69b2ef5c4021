/*
 * Keeps a clock and runs the callbacks that fall due as it advances. The states belong to Timers,
 * while a Timer handle holds a weak reference and so finds nothing once its state is gone.
 * Cancelling and pausing only mark the state; advance() skips such timers, and sweeps out the
 * ended ones after its runs.
 */
#include "engine/motion/Timers.h"

#include <algorithm>
#include <optional>

namespace engine {

struct TimerState {
  const Timers& timers;
  Lifetime owner;
  std::function<void()> callback;
  Millis interval;
  Millis due;
  int runs;
  int count = 0;
  bool ended = false;
  std::optional<Millis> leftWhenPaused;

  // A timer also ends when its owner does, without being cancelled.
  bool active() const { return !ended && owner.alive(); }
};

namespace {

// A timer that starts itself anew without delay must not hold a step for ever.
constexpr Millis kShortestInterval = 1ms;

// Sums of frame lengths fall short of a round figure by rounding errors alone.
constexpr Millis kTolerance{1e-6};

}  // namespace

bool Timer::active() const {
  const auto state = state_.lock();
  return state && state->active();
}

bool Timer::paused() const {
  const auto state = state_.lock();
  return state && state->active() && state->leftWhenPaused;
}

int Timer::count() const {
  const auto state = state_.lock();
  return state ? state->count : 0;
}

Millis Timer::remaining() const {
  const auto state = state_.lock();
  if (!state || !state->active()) return 0ms;
  return state->leftWhenPaused.value_or(state->due - state->timers.now());
}

void Timer::pause() const {
  // Pausing twice is harmless, as remaining() then returns the time already kept.
  if (const auto state = state_.lock()) state->leftWhenPaused = remaining();
}

void Timer::resume() const {
  const auto state = state_.lock();
  if (!state || !state->leftWhenPaused) return;
  // Due at 500 and paused at 300, a timer keeps 200; resumed at 1000, it is due at 1200.
  state->due = state->timers.now() + *state->leftWhenPaused;
  state->leftWhenPaused.reset();
}

void Timer::cancel() const {
  if (const auto state = state_.lock()) state->ended = true;
}

Timer Timers::after(const Scope& owner, Millis delay, std::function<void()> callback) {
  return every(owner, delay, std::move(callback), 1);
}

Timer Timers::every(const Scope& owner, Millis interval, std::function<void()> callback, int runs) {
  // A delay of 0 therefore runs 1 ms later, not within this call.
  interval = std::max(interval, kShortestInterval);
  timers_.push_back(std::make_shared<TimerState>(
      TimerState{*this, owner.lifetime(), std::move(callback), interval, now_ + interval, runs}));
  return Timer(timers_.back());
}

void Timers::advance(Millis elapsed) {
  const Millis end = now_ + elapsed;
  // Looks afresh after every run, because a callback may add, cancel or pause timers. With an
  // interval of 100, a step from 0 to 250 runs at 100 and 200, and leaves the next due at 300.
  while (const auto timer = nextDue(end + kTolerance)) {
    now_ = std::max(now_, timer->due);
    // Due time and count move on before the callback, so a pause inside it keeps the time to the
    // next run, and the last run already sees its timer ended. The count starts at 1 here and so
    // never equals kEndless.
    timer->due += timer->interval;
    if (++timer->count == timer->runs) timer->ended = true;
    timer->callback();
  }
  now_ = end;
  std::erase_if(timers_, [](const auto& timer) { return !timer->active(); });
}

std::shared_ptr<TimerState> Timers::nextDue(Millis limit) const {
  const std::shared_ptr<TimerState>* first = nullptr;
  for (const auto& timer : timers_) {
    if (timer->due > limit || timer->leftWhenPaused || !timer->active()) continue;
    // The strict comparison lets the timer added first go first when two are due together.
    if (!first || timer->due < (*first)->due) first = &timer;
  }
  return first ? *first : nullptr;
}

}  // namespace engine
