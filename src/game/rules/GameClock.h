#pragma once

#include <ctime>

#include "engine/base/Clock.h"
#include "game/db/DbSettings.h"

namespace device {
class System;
}

namespace game {

/// The clock of every timed rule. It takes the device's time only when a sync ends and runs on the system timer in
/// between, so setting the device's clock during play gains nothing.
class GameClock {
public:
  GameClock(const device::System& system, const engine::Clock& systemTimer);

  /// For start-up: a start, or a resume after a long absence, begins its login.
  void noteSyncBegan();
  /// For start-up: the login and sync have ended. The clock then runs ahead of the device by the time that they took.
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
};

}  // namespace game
