#pragma once

#include <ctime>
#include <optional>
#include <utility>

#include "engine/base/Clock.h"
#include "game/db/DbSettings.h"

namespace device {
class System;
}

namespace game {

/// The clock of every timed rule. It takes its time only when a sync ends and runs on the system timer in between, so
/// setting the device's clock during play gains nothing. The backend's time, when the sync heard it, wins over the
/// device's, which the player can set.
class GameClock {
public:
  GameClock(const device::System& system, const engine::Clock& systemTimer);

  /// For start-up: a start, or a resume after a long absence, begins its login.
  void noteSyncBegan();
  /// For start-up: the backend has told its time, in seconds since the epoch, in an answer of the login.
  void noteBackendTime(std::time_t time);
  /// For start-up: the login and sync have ended. The clock then runs on from the backend's time, or else ahead of the
  /// device by the time that they took.
  void noteSyncEnded();

  GameTime getTime() const;

  /// The local date and time of `getTime`.
  std::tm getDateTime() const;

  /// Whether the moment lies on the local calendar day of `getTime`.
  bool isToday(GameTime moment) const;

private:
  const device::System& system_;
  const engine::Clock& systemTimer_;
  GameTime currentTime_;
  engine::Millis pauseTimer_;
  /// The backend's time, and the system timer when it was heard.
  std::optional<std::pair<GameTime, engine::Millis>> backendTime_;
};

}  // namespace game
