/*
 * Runs the day from the waiting pool to the result. Two timers drive it: one sends waiting guests
 * to free seats and refills the pool, the other counts the clock down and then has the shop close
 * once its seats are empty. Guests report back through callbacks bound when they are created,
 * which is how payment, lessons and boss fights join in. Reaching the target leads to the same
 * closing by a faster clock. `checkEndOfDay` then stops the day and picks a boss, an offer to
 * continue, or the result.
 */
#include "game/scenes/play/gamePlay/Shop.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneManager.h"
#include "game/config/Config.h"
#include "game/db/DbManager.h"
#include "game/db/Ledger.h"
#include "game/rules/StaminaHelper.h"
#include "game/scenes/SceneNames.h"
#include "game/scenes/play/DayResult.h"
#include "game/scenes/play/gamePlay/Bosses.h"
#include "game/scenes/play/gamePlay/GamePlayModel.h"
#include "game/scenes/play/gamePlay/Interruptions.h"
#include "game/scenes/play/gamePlay/Serving.h"
#include "game/scenes/play/gamePlay/TutorialDay.h"
#include "game/ui/Ui.h"

namespace game {
namespace {

// The pool keeps this size through the day, as `customerWalkIn` makes a new guest for each one it
// seats.
constexpr int kWaitingCustomers = 5;
constexpr Millis kWalkInInterval = 2000ms;
constexpr Millis kClockTick = 1000ms;
// A tenth of the ordinary tick, so the seconds left run off ten times as fast in bonus time.
constexpr Millis kBonusTick = 100ms;
constexpr int kPointsPerSecondLeft = 10;
constexpr Millis kClosingCheck = 500ms;
constexpr Millis kFreeTrial = 5000ms;

// Books the payment before it decides about the boss, so a boss who was served too slowly still
// pays for what he had. The result is false only in that case, where the offer to continue is made
// instead.
bool beforeCustomerLeave(PlayDay& day, FriendController& customer) {
  const Payment payment = paymentFor(customer.getTotalPrice(), customer.satisfactionLevel(), day.state.prices);
  const bool pays = payment.pay > 0;
  if (pays) {
    day.view.animateCustomerPayment(payment.pay, payment.tip, customer.x);
    earn(day.game.db, Currency::Coin, payment.coins());
    // The bank gets the coins at once, and this sum is kept beside it for the day's result.
    day.state.dailyEarning += payment.coins();
    day.refreshBank();
  }
  // A boss who pays nothing does not get here: his time is stopped and he leaves like any other
  // guest.
  if (pays && customer.boss && !customer.orders().empty()) {
    offerContinue(day, "tooslow");
    return false;
  }
  if (customer.boss) stopBossTime(day);
  if (pays) day.game.ui.audio.play(CASH_SOUND);
  return true;
}

void afterCustomerLeave(PlayDay& day, FriendController& customer) {
  // Taken off the list first, so that the lesson and the boss's follow-up find the shop without
  // this guest.
  std::erase_if(day.state.friendsHolder, [&](const auto& guest) { return guest.get() == &customer; });
  // The seat is free as soon as the guest is removed.
  if (day.state.isTutMode) teachAfterDeparture(day);
  if (customer.boss) onBossLeft(day, customer);
}

// The one way into the pool for ordinary guests and bosses alike, so both get the same callbacks
// and speed. The callbacks refer to the day, which must outlive the guest.
FriendController& onCustomerCreated(PlayDay& day, FriendController& customer) {
  day.state.friendsHolder.emplace_back(customer);
  customer.speedReduce = day.state.speedReduce;
  customer.at(FriendController::kDoorX, customer.stage().screen.center().y).toBack();
  customer.emotionChangeCallback = std::bind_front(onCustomerEmotion, std::ref(day));
  customer.beforeLeaveCallback = std::bind_front(beforeCustomerLeave, std::ref(day));
  customer.afterLeaveCallback = std::bind_front(afterCustomerLeave, std::ref(day));
  customer.beforeEatCallback = std::bind_front(onSushiServed, std::ref(day));
  registerDropTarget(day, customer);
  return customer;
}

GuestServices guestServicesOf(PlayDay& day) {
  return {day.game.random, day.game.clock, day.game.config.settings, day.game.ui.tutorial};
}

void addCustomer(PlayDay& day) {
  onCustomerCreated(day, createFriend(*day.view.customerGroup, guestServicesOf(day), day.state.friendsHolder));
}

void sendToSeat(PlayDay& day, FriendController& guest, Seat& seat) {
  const auto onCustomerSeated = [&day](FriendController& seated) {
    if (day.state.isTutMode) teachOnArrival(day);
    if (seated.boss) onBossSeated(day, seated);
  };
  // The seat is taken before the guest starts to walk, or the next walk-in could choose it while
  // he is still on his way.
  seat.occupied = guest;
  guest.comeIn(seat.x, day.state.orderSelection, onCustomerSeated, day.state.extraPatient);
}

// Nothing in this code empties `occupied` by hand; it stops referring to a guest once he is
// removed.
bool isFree(const Seat& seat) {
  return !seat.occupied;
}

void customerWalkIn(PlayDay& day) {
  DayState& state = day.state;
  auto& seats = state.customerSeats;
  const auto seated = std::ranges::count_if(seats, std::not_fn(isFree));
  // With a limit of 3 and 5 seats nobody comes in after the third guest. The second test also
  // guarantees that the search for a free seat below finds one.
  if (seated >= getMaxCustomer(state.stageNumber) || seated == std::ssize(seats)) return;
  const auto next = std::ranges::find_if(state.friendsHolder, [](const auto& guest) { return !guest->isSummoned(); });
  // Guests who are already called in stay in the same list, so the first one not yet summoned has
  // waited longest. With an empty menu nobody comes, as there would be nothing to order.
  if (next == state.friendsHolder.end() || state.orderSelection.empty()) return;

  state.isTutMode ? sendToMiddleSeat(day, **next) : sendToSeat(day, **next, *std::ranges::find_if(seats, isFree));
  // Comes last because it appends to `friendsHolder`, which can invalidate `next`.
  addCustomer(day);
}

void closeShop(PlayDay& day) {
  if (!day.state.isTutMode && !day.state.missionComplete) day.view.showSlidingText("lastorderfast");
  // Guests leave in their own time, so the seats are polled. The check runs on the day's clock and
  // therefore waits during a pause.
  day.state.closeShopTimer = day.timers.every(day, kClosingCheck, [&day] {
    if (!std::ranges::all_of(day.state.customerSeats, isFree)) return;
    day.state.closeShopTimer.cancel();
    checkEndOfDay(day);
  });
}

// Replaces any clock that is running, so calling it again just changes the pace. When the time is
// up, the walk-in stops before the shop closes, or new guests would keep the seats from emptying.
void runClock(PlayDay& day, Millis tick) {
  day.state.tickClockTimer.cancel();
  day.state.tickClockTimer = day.timers.every(day, tick, [&day] {
    if (day.state.clock.tick()) return day.view.countDownTimer->show(day.state.clock.secondsLeft());
    day.state.tickClockTimer.cancel();
    day.state.walkInTimer.cancel();
    closeShop(day);
  });
}

void pourSecondsLeft(PlayDay& day) {
  // The target can be reached during last orders, when the clock has stopped and the shop is closing already.
  if (!day.state.tickClockTimer.active()) return;
  const int secondsLeft = day.state.clock.secondsLeft();
  runClock(day, kBonusTick);
  day.view.countDownTimer->startWiggle();
  // With no seconds left the faster clock still has to run out and close the shop, but there is
  // nothing to pour.
  if (secondsLeft <= 0) return;
  const auto pour = [&day] {
    day.state.score += kPointsPerSecondLeft;
    day.view.showScore(day.state.score);
  };
  // Pours once for each second left: 20 seconds give 20 steps of 10 points, so 200 points within
  // two seconds.
  day.timers.every(day, kBonusTick, pour, secondsLeft);
  day.view.dailyTargetBar->startWiggle();
}

// Fractions of score and earnings are dropped, so 1234.7 becomes 1234. The tutorial has no fight
// to win and counts as a success.
DayResult resultOf(const PlayDay& day) {
  const DayState& state = day.state;
  return {.helper = state.helper,
          .totalXp = std::floor(state.score),
          .dailyEarning = std::floor(state.dailyEarning),
          .region = state.subRegion,
          .isBossSuccess = state.isBossSuccess || state.isTutMode,
          .isSpecialBossSuccess = state.isSpecialBossSuccess,
          .treasureParams = state.treasureParams,
          .bossType = state.bossType};
}

void goToEndOfDay(PlayDay& day) {
  day.timers.cancelAll();
  destroyAllCustomers(day);
  day.game.ui.audio.fadeOut(BGM2_CHANNEL);
  day.game.ui.doors.closeDoor(day, [&day] {
    day.view.stage().tweens.cancel("windowtrans");
    day.game.scenes.gotoScene(scene::endOfDayController, {.params = resultOf(day)});
  });
}

}  // namespace

// Adds to the pool without looking at who is in it, so `continueDay` empties it first.
void fillPool(PlayDay& day) {
  for (int count = 0; count < kWaitingCustomers; ++count) addCustomer(day);
}

// The boss is only placed at the door; a separate call sends him to his seat.
FriendController& createBoss(PlayDay& day, std::string kind, FriendController::Boss boss) {
  return onCustomerCreated(day,
                           day.view.customerGroup->add<FriendController>(guestServicesOf(day), std::move(kind), boss));
}

void sendToMiddleSeat(PlayDay& day, FriendController& guest) {
  // Of 5 seats this is the third, and of 4 also the third. Whether it is free is not checked, and
  // there must be at least one seat.
  sendToSeat(day, guest, day.state.customerSeats[day.state.customerSeats.size() / 2]);
}

void destroyAllCustomers(PlayDay& day) {
  // Whoever is in the shop stays to be seen while the doors close.
  for (const auto& guest : day.state.friendsHolder) guest->isSummoned() ? guest->destroy() : guest->remove();
  day.state.friendsHolder.clear();
}

void startDay(PlayDay& day) {
  if (std::exchange(day.state.isGameStarted, true)) return;
  day.state.walkInTimer = day.timers.every(day, kWalkInInterval, [&day] { customerWalkIn(day); });
  runClock(day, kClockTick);
}

void continueDay(PlayDay& day) {
  destroyAllCustomers(day);
  fillPool(day);
  // Without this `startDay` would return at once, and neither walk-in nor clock would start. The
  // score is kept, and a pause is not lifted here.
  day.state.isGameStarted = false;
  day.state.clock.reset();
  startDay(day);
}

void startBonusTime(PlayDay& day) {
  // This covers the waiting guests as well as the seated ones.
  for (const auto& customer : day.state.friendsHolder) customer->leaveAfterConsume();
  day.state.walkInTimer.cancel();
  setBonusTime(day, true);
  day.timers.after(day, 1000ms, [&day] { pourSecondsLeft(day); });
}

void checkEndOfDay(PlayDay& day) {
  DayState& state = day.state;
  // Stops the day whatever follows, so each outcome has to go on from a paused day.
  pauseDay(day);
  state.staminaTrialTimer.cancel();
  switch (closingOf(state)) {
    case Closing::BossPhase: return startBossPhase(day);
    case Closing::OfferContinue: return offerContinue(day, "targetnotreach");
    case Closing::Result: break;
  }
  day.table.setCancelDrag(true);
  // The day's own timers stand still by now, and a delay set on them would not run out. Dragging
  // is blocked for the same second.
  day.whileStopped(1000ms, [&day] { goToEndOfDay(day); });
}

void addOperationTime(PlayDay& day, int seconds) {
  // Moves the end of the day and leaves the time already spent alone. The display is refreshed
  // here so that it need not wait for the next tick.
  day.state.clock.totalTime += seconds;
  day.view.countDownTimer->show(day.state.clock.secondsLeft());
}

void chargeStaminaLater(PlayDay& day) {
  // The five seconds are the day's, so a pause does not use them up. Ending the day cancels the
  // timer and with it the charge.
  day.state.staminaTrialTimer = day.timers.after(day, kFreeTrial, [&day] {
    const Transaction transaction(day.game.db);
    day.game.stamina.reduceStamina(day.state.subRegion.stamina);
    useAds(day.game.db);
  });
}

}  // namespace game
