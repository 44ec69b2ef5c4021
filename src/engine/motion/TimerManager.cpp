#include "engine/motion/TimerManager.h"

namespace engine {
namespace {

Timer enter(std::vector<Timer>& book, Timer timer) {
  std::erase_if(book, [](const Timer& entry) { return !entry.active(); });
  return book.emplace_back(std::move(timer));
}

}  // namespace

Timer TimerManager::after(const Scope& owner, Millis delay, std::function<void()> callback) {
  return every(owner, delay, std::move(callback), 1);
}

Timer TimerManager::every(const Scope& owner, Millis interval, std::function<void()> callback, int runs) {
  return enter(trackedTimers_, timers_.every(owner, interval, std::move(callback), runs));
}

Tween TimerManager::track(Tween tween) {
  return enter(trackedTweens_, std::move(tween));
}

void TimerManager::forAll(const std::vector<Timer>& timers, void (Timer::*action)() const) {
  for (const Timer& timer : timers) (timer.*action)();
}

}  // namespace engine
