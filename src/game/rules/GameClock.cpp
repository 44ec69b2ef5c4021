/*
 * Keeps time as a base in seconds plus what the system timer has counted since a mark. A sync
 * moves base and mark, and every reading is derived from the two.
 */
#include "game/rules/GameClock.h"

#include <tuple>

#include "device/System.h"
#include "game/rules/Format.h"

namespace game {

GameClock::GameClock(const device::System& system, const engine::Clock& systemTimer)
    : system_(system), systemTimer_(systemTimer), currentTime_(system.now()), pauseTimer_(systemTimer.now()) {}

void GameClock::noteSyncBegan() {
  // The time played so far is kept, or the clock would stand hours in the past until the sync ends.
  currentTime_ = getTime();
  // Must follow `getTime`, which still needs the old mark to count the time played.
  pauseTimer_ = systemTimer_.now();
  backendTime_.reset();
}

void GameClock::noteBackendTime(std::time_t time) {
  backendTime_.emplace(time, systemTimer_.now());
}

void GameClock::noteSyncEnded() {
  if (const auto backend = std::exchange(backendTime_, std::nullopt)) {
    // The mark is the moment the answer was heard, so the rest of the sync is counted too.
    std::tie(currentTime_, pauseTimer_) = *backend;
  } else {
    currentTime_ = system_.now();
  }
}

GameTime GameClock::getTime() const {
  return currentTime_ + static_cast<GameTime>(roundTo((systemTimer_.now() - pauseTimer_) / 1s));
}

std::tm GameClock::getDateTime() const {
  return system_.localTime(getTime());
}

bool GameClock::isToday(GameTime moment) const {
  const std::tm today = getDateTime();
  const std::tm day = system_.localTime(moment);
  // Compares calendar dates, not a span of 24 hours: 23:59 and 00:01 are different days.
  return day.tm_year == today.tm_year && day.tm_mon == today.tm_mon && day.tm_mday == today.tm_mday;
}

}  // namespace game
