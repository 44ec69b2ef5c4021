/*
 * Passes timers on to the shared Timers and keeps handles on them, so that one call can pause,
 * resume or cancel the set.
 */
#include "engine/motion/TimerManager.h"

namespace engine {

Timer TimerManager::after(const Scope& owner, Millis delay, std::function<void()> callback) {
  return every(owner, delay, std::move(callback), 1);
}

Timer TimerManager::every(const Scope& owner, Millis interval, std::function<void()> callback, int runs) {
  return track(timers_.every(owner, interval, std::move(callback), runs));
}

Timer TimerManager::track(Timer timer) {
  // Paused timers are still active and stay.
  std::erase_if(tracked_, [](const Timer& entry) { return !entry.active(); });
  if (isPaused_) timer.pause();
  return tracked_.emplace_back(std::move(timer));
}

void TimerManager::pauseAll() {
  // A repeated pause must not move the moment at which this clock stopped.
  if (!std::exchange(isPaused_, true)) pausedAt_ = timers_.now();
  forAll(&Timer::pause);
}

void TimerManager::resumeAll() {
  // Paused at 100 and resumed at 160, the clock goes on from 100.
  if (std::exchange(isPaused_, false)) pausedFor_ += timers_.now() - pausedAt_;
  // This also wakes timers that were paused singly.
  forAll(&Timer::resume);
}

void TimerManager::forAll(void (Timer::*action)() const) const {
  for (const Timer& timer : tracked_) (timer.*action)();
}

}  // namespace engine
