#pragma once

#include <optional>

#include "engine/base/Signal.h"
#include "engine/motion/Timers.h"
#include "game/db/DbSettings.h"

namespace game {

class DbManager;
class GameClock;
struct LevelDesign;

enum class StaminaState {
  /// The very first step filled the stamina.
  FirstTime,
  /// A point came on time, or a refill was bought.
  Complete,
  /// The next point is still to come.
  NotComplete,
  /// Catching up after an absence filled the stamina.
  Full,
};

struct StaminaEvent {
  StaminaState state{};
  /// With `NotComplete`, the seconds until the next point.
  GameTime remain = 0;

  bool operator==(const StaminaEvent&) const = default;
};

/// The stamina that a day costs, and its refilling over real time.
class StaminaHelper {
public:
  StaminaHelper(DbManager& db, const GameClock& clock, engine::Timers& timers, const LevelDesign& levelDesign);

  /// Each second while the timer runs and a point is awaited, and after a bought refill.
  engine::Signal<StaminaEvent> ticked;

  /// Seconds for each point.
  int getWaitingTime() const { return waitingTime_; }
  int getTotalStamina() const;
  int getMaxStamina() const;

  /// Never goes beyond the maximum.
  void addStamina(int points);
  /// Starts the wait for the next point if the stamina was full. The caller has checked that there is enough.
  void reduceStamina(int points);
  /// Adds bought points and drops the wait that was running.
  void refillStamina(int points);

  void startTimer();
  void stopTimer() { running_.reset(); }

private:
  std::optional<StaminaEvent> refillStep();
  StaminaEvent catchUp(GameTime overdue);
  void setStaminaEndTime(GameTime secondsFromNow);
  bool isFull() const { return getTotalStamina() >= getMaxStamina(); }

  DbManager& db_;
  const GameClock& clock_;
  engine::Timers& timers_;
  int waitingTime_;
  engine::Scope running_;
};

}  // namespace game
