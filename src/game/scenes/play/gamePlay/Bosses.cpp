/*
 * Runs a boss fight from the warning to the boss's leaving. spawnBoss empties the shop and sends
 * the boss in after the warning, onBossSeated announces the orders and starts the fight, and
 * onBossLeft records the result and picks what follows. The fight's kind is read from
 * day.state.bossType throughout, so it has to be set before a boss is spawned. For timed fights
 * the bar is drawn full at the spawn, but counts down only from the first order.
 */
#include "game/scenes/play/gamePlay/Bosses.h"

#include "engine/base/Random.h"
#include "engine/scene/SceneManager.h"
#include "game/config/Config.h"
#include "game/datatables/DataTables.h"
#include "game/scenes/SceneNames.h"
#include "game/scenes/play/gamePlay/Interruptions.h"
#include "game/scenes/play/gamePlay/Serving.h"
#include "game/scenes/play/gamePlay/Shop.h"

namespace game {
namespace {

constexpr Millis kWarningTime = 2000ms;

int bossOrderQuantity(const DayState& state) {
  return bossOrderQuantityOf(state.stageNumber, state.bossType);
}

std::string bossName(const PlayDay& day) {
  // The backend may serve a place that this version has no bosses for.
  const auto& bosses = day.game.tables.boss;
  const auto found = bosses.find(day.state.subRegion.refName);
  // An unknown place gets the first row, so the table must hold at least one.
  const BossRow& row = (found == bosses.end() ? bosses.begin() : found)->second;
  switch (day.state.bossType) {
    case BossType::Weekly: return row.weeklyBoss;
    case BossType::Special: return row.specialBoss;
    default: return row.normalBoss;
  }
}

bool hasTimeBar(const DayState& state) {
  return state.bossType != BossType::Normal;
}

/// A full time bar, which waits for the fight to start.
void drawTimeBar(PlayDay& day) {
  Countdown& time = day.state.bossTime;
  // Clearing first cancels a countdown that may still run from before. The new time is in
  // milliseconds: ten orders at 3000 each give 30 seconds.
  time.clear();
  time.left = 1ms * bossOrderQuantity(day.state) * day.game.config.levelDesign.timeToMake1Sushi;
  day.view.drawSpecialBossBar(time.left);
}

void onBossTimeUp(PlayDay& day) {
  // Time may run out after the boss has gone or when no order is left, and then there is nothing
  // to continue.
  if (day.state.boss && !day.state.boss->orders().empty()) offerContinue(day, "tooslow");
}

/// The time bar empties from here on, unless it has gone meanwhile.
void startBossTime(PlayDay& day) {
  if (!day.state.bossTime.isSet()) return;
  day.countDown(
      day.state.bossTime, [&day](Millis left) { day.view.showBossTimeLeft(left); },
      [&day] {
        day.view.removeSpecialBossTimerBar();
        onBossTimeUp(day);
      });
}

void spawnBoss(PlayDay& day) {
  day.view.showBossWarning();
  destroyAllCustomers(day);
  resetCombo(day);
  FriendController& boss = createBoss(day, bossName(day), {day.state.bossType, bossOrderQuantity(day.state)});
  // During the warning day.state.boss does not yet point to this boss. When it ends, touch is
  // given back and the boss is sent to its seat.
  day.timers.after(boss, kWarningTime, [&day, &boss] {
    setBonusTime(day, false);
    day.state.boss = boss;
    sendToMiddleSeat(day, boss);
  });
  if (hasTimeBar(day.state)) drawTimeBar(day);
}

bool maySpecialBossFollow(const DayState& state) {
  return !state.subRegion.beatBoss && state.isBossSuccess && state.bossType != BossType::Special &&
         hasSpecialBoss(state.stageNumber);
}

}  // namespace

void startBossPhase(PlayDay& day) {
  // Set before anything else, because closingOf would otherwise choose the boss phase again after
  // the fight.
  day.state.normalGameEnd = true;
  day.table.view.throwSushiOnGeta();
  spawnBoss(day);
  resumeDay(day);
}

void startSpecialBoss(PlayDay& day) {
  day.state.isBossSuccess = false;
  // The boss's name, its number of orders and its time bar all depend on the type, so this must
  // precede spawnBoss.
  day.state.bossType = BossType::Special;
  spawnBoss(day);
}

void onBossSeated(PlayDay& day, FriendController& boss) {
  const int orders = bossOrderQuantity(day.state);
  const auto startOrder = boss.guard([&boss] { boss.startOrder(); });
  // A timed fight's time runs from its first order.
  const auto startTimedFight = boss.guard([&day, &boss] {
    startBossTime(day);
    boss.startOrder();
  });
  switch (day.state.bossType) {
    case BossType::Normal: return day.view.showNormalBossMessage(orders, startOrder);
    case BossType::Weekly: return day.view.showWeeklyBossMessage(orders, startTimedFight);
    case BossType::Special: return day.view.showSpecialBossMessage(orders, startTimedFight);
  }
}

// A broken combo offers a continue against a normal boss, ends the fight without an offer against
// a special one, and has no effect on a weekly one.
void onBossComboBreak(PlayDay& day) {
  // A dish that slips from the hand while the fight is already interrupted must not interrupt it a second time.
  if (day.state.isPaused) return;
  if (day.state.bossType == BossType::Normal) return offerContinue(day, "mademistake");
  if (day.state.bossType == BossType::Special) interruptWith(day, "mademistake", [&day] { checkEndOfDay(day); });
}

void onBossLeft(PlayDay& day, const FriendController& boss) {
  DayState& state = day.state;
  // The boss counts as beaten exactly when it leaves with no order open, whatever made it leave.
  state.isBossSuccess = boss.orders().empty();
  state.isSpecialBossSuccess = state.isBossSuccess && state.bossType == BossType::Special;
  if (!maySpecialBossFollow(state)) return checkEndOfDay(day);
  if (state.confirmFightSpecialBoss) return startSpecialBoss(day);
  // A chance of 30 lets the draws 1 to 30 through to the question, while 31 to 100 end the day.
  // The booster checked above skips both the draw and the question.
  if (day.game.random.between(1, 100) > specialBossChance(state.prices.isSushiPackActivated)) return checkEndOfDay(day);
  pauseDay(day);
  day.game.scenes.showOverlay(scene::confirmFightSpecialBossController);
}

// Needs a boss in day.state.boss, which the caller checks.
void continueBoss(PlayDay& day) {
  FriendController& boss = *day.state.boss;
  boss.resetHappiness();
  // The dish that was in the hand when the offer came may have been the last.
  const bool isServed = boss.isConsuming() && boss.orders().size() == 1;
  if (!hasTimeBar(day.state) || isServed) return;
  // The bar has to be refilled first, since startBossTime returns at once when no time is set.
  drawTimeBar(day);
  startBossTime(day);
}

void stopBossTime(PlayDay& day) {
  day.state.bossTime.clear();
  day.view.removeSpecialBossTimerBar();
}

}  // namespace game
