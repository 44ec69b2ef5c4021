/*
 * Refills stamina from a single stored end time, the moment when the next point is due. Each timer
 * step compares that time with the game clock: it waits, grants the point, or catches up on points
 * that came due in the meantime. Spending from full stamina starts the wait, and reaching the
 * maximum ends it.
 */
#include "game/rules/StaminaHelper.h"

#include <algorithm>

#include "game/config/LevelDesign.h"
#include "game/db/DbManager.h"
#include "game/rules/GameClock.h"
#include "game/rules/LevelHelper.h"

namespace game {
namespace {

constexpr int kBaseStamina = 20;
constexpr int kLevelsPerPoint = 3;
/// An end time in the past, at full stamina, means that no point is awaited.
constexpr GameTime kJustPassed = -1;

}  // namespace

StaminaHelper::StaminaHelper(DbManager& db, const GameClock& clock, engine::Timers& timers,
                             const LevelDesign& levelDesign)
    : db_(db), clock_(clock), timers_(timers), waitingTime_(levelDesign.staminaWaitInterval) {}

int StaminaHelper::getTotalStamina() const {
  return db_.getTotalStamina();
}

int StaminaHelper::getMaxStamina() const {
  // The integer division gives one more point at levels 2, 5, 8 and so on: 20 at level 1, 21 at
  // level 2, 22 at level 5.
  return kBaseStamina + (getPlayerLevel(db_) + 1) / kLevelsPerPoint;
}

void StaminaHelper::addStamina(int points) {
  db_.addStamina(std::min(points, getMaxStamina() - getTotalStamina()));
}

void StaminaHelper::reduceStamina(int points) {
  const Transaction transaction(db_);
  // Asked before the points are taken. If a wait is already running it is kept, so spending more
  // does not delay the next point.
  if (isFull()) setStaminaEndTime(waitingTime_);
  db_.addStamina(-points);
}

void StaminaHelper::refillStamina(int points) {
  Transaction transaction(db_);
  setStaminaEndTime(kJustPassed);
  addStamina(points);
  transaction.commit();
  ticked.emit({StaminaState::Complete});
}

void StaminaHelper::startTimer() {
  // Drops an earlier timer, so that starting twice does not tick twice.
  stopTimer();
  timers_.every(running_, 1s, [this] {
    if (const auto event = refillStep()) ticked.emit(*event);
  });
}

std::optional<StaminaEvent> StaminaHelper::refillStep() {
  const Transaction transaction(db_);
  // No end time has ever been stored, so this is the first step.
  if (!db_.dbSettings.staminaEndTime) {
    addStamina(getMaxStamina());
    setStaminaEndTime(kJustPassed);
    return StaminaEvent{StaminaState::FirstTime};
  }
  const GameTime remain = *db_.dbSettings.staminaEndTime - clock_.getTime();
  // A later end was set while the clock stood further on.
  if (remain > waitingTime_) setStaminaEndTime(waitingTime_);
  // `remain` still holds the value from before the correction, so it is capped here to match the
  // new end time.
  if (remain > 0) return StaminaEvent{StaminaState::NotComplete, std::min<GameTime>(remain, waitingTime_)};
  if (remain == 0) {
    addStamina(1);
    if (!isFull()) setStaminaEndTime(waitingTime_);
    return StaminaEvent{StaminaState::Complete};
  }
  if (isFull()) return std::nullopt;
  return catchUp(-remain);
}

StaminaEvent StaminaHelper::catchUp(GameTime overdue) {
  const GameTime missing = getMaxStamina() - getTotalStamina();
  // One point was due at the end time itself, and one more for each full interval since. With 300
  // seconds a point, 650 overdue gives 650 / 300 + 1 = 3 points.
  addStamina(static_cast<int>(std::min(overdue / waitingTime_ + 1, missing)));
  // The end time stays in the past, which keeps the following steps silent while the stamina is
  // full.
  if (isFull()) return {StaminaState::Full};
  // The part of the interval already waited counts: 650 overdue leaves 300 - 50 = 250 seconds.
  const GameTime remain = waitingTime_ - overdue % waitingTime_;
  setStaminaEndTime(remain);
  return {StaminaState::NotComplete, remain};
}

void StaminaHelper::setStaminaEndTime(GameTime secondsFromNow) {
  db_.set(&DbSettings::staminaEndTime, clock_.getTime() + secondsFromNow);
}

}  // namespace game
