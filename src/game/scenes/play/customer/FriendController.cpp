/*
 * Runs one guest through the phases pooled, walking in, seated and walking out, with timers and
 * tweens that call the next step. `comeIn` starts the chain; at the seat, `startOrder` and
 * `losePatience` wait for a dish, and `consume` and `finishDish` take the orders one by one until
 * none is left. Every walk out goes through `leave`, mostly by way of `leaveSoon`. The four
 * callbacks are called unchecked, so they must be set before the guest comes in.
 */
#include "game/scenes/play/customer/FriendController.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "game/config/Config.h"
#include "game/rules/GameClock.h"
#include "game/rules/Scoring.h"
#include "game/scenes/play/customer/FriendModel.h"
#include "game/ui/Tutorial.h"

namespace game {
namespace {

constexpr Millis kWalkPerUnit = 5ms;
constexpr Millis kGettingUp = 1000ms;

}  // namespace

FriendController::FriendController(engine::Stage& stage, const GuestServices& services, std::string kind,
                                   std::optional<Boss> boss)
    : Fluent(stage), kind(std::move(kind)), boss(boss), services_(services), view_(add<FriendView>()) {
  // The parameter has been moved from by now, so `this->kind` reads the member.
  boss && boss->type == BossType::Normal ? view_.drawBoss(this->kind) : view_.drawNonFriend(this->kind);
}

std::optional<std::string> FriendController::getRequestedOrderName() const {
  if (orders_.empty()) return std::nullopt;
  return orders_.front().imgName;
}

void FriendController::comeIn(double seatX, const std::vector<ItemRecord>& orderSelection,
                              std::function<void(FriendController&)> onSeated, int extraPatience) {
  phase_ = Phase::walkingIn;
  const auto quantity = boss ? std::optional(boss->orderQuantity) : std::nullopt;
  orders_ = takeOrder(orderSelection, quantity, services_.clock.getTime(), services_.tutorial);
  // The time is reckoned from x = 0, not from the door: a seat at 300 is reached after 1500 ms
  // when `speedReduce` is 1.
  walkTo(seatX, seatX, [=, this] {
    takeSeat(extraPatience);
    onSeated(*this);
  });
}

void FriendController::walkTo(double goalX, double distance, std::function<void()> onArrival) {
  cancelTweens();
  const Millis time = std::max(distance, 0.0) * speedReduce * kWalkPerUnit;
  tweenTo({.x = goalX, .time = time, .onComplete = std::move(onArrival)});
}

void FriendController::takeSeat(int extraPatience) {
  phase_ = Phase::seated;
  setEmotion(Emotion::blink);
  view_.showHandOnTable();
  view_.drawCustomerGeta();
  const Settings& settings = services_.settings;
  // One draw sets the step for the whole visit. An unserved guest sits through four: with 10
  // seconds each, the mood changes at 10, 20 and 30, and the guest gives up at 40.
  patientIndex_ = 1s * (services_.random.between(settings.minPatientTime, settings.maxPatientTime) + extraPatience);
  if (!boss) startOrder();
}

void FriendController::startOrder() {
  // A boss can be served a lucky guess before being asked to order.
  if (isConsuming_ || orders_.empty()) return;
  view_.showOrderBalloon(orders_.front().imgName);
  startPatientTimer();
}

void FriendController::startPatientTimer() {
  patientTimer_.cancel();
  patientTimer_ = after(patientIndex_, [this] { losePatience(); });
}

void FriendController::losePatience() {
  if (satisfactionLevel_ == 0) {
    view_.showBadThumbShadow();
    return leaveSoon(Emotion::angry);
  }
  startPatientTimer();
  constexpr Emotion kMoods[] = {Emotion::angry, Emotion::annoyed, Emotion::normal};
  // From 3 the level drops to 2, normal, then 1, annoyed, then 0, angry; the next step ends in the
  // branch above, so the index stays at 0 or more.
  const Emotion mood = kMoods[--satisfactionLevel_];
  setEmotion(mood);
  emotionChangeCallback(*this, mood);
}

void FriendController::consume(std::optional<ItemRecord> substitute) {
  services_.tutorial.destroyLayer();
  setEmotion(Emotion::chew);
  patientTimer_.cancel();
  isConsuming_ = true;
  // Replaces the dish asked for, so that price, picture and callback all see what is really eaten.
  if (substitute) orders_.front() = std::move(*substitute);

  const ItemRecord& dish = orders_.front();
  const int price = getServingPrice(dish.price, dish.curLevel, dish.maxLevel);
  totalPrice_ += price;
  Image& food = view_.showFoodOnTable(dish.imgName);
  const auto onEaten = [this, &food] {
    food.remove();
    finishDish();
  };
  eating_ = food.tweenTo({.alpha = 0, .time = eatingTime(), .onComplete = onEaten});
  view_.hideOrderBalloon(300ms * speedReduce);
  beforeEatCallback(*this, price);
}

Millis FriendController::eatingTime() const {
  // Indexed by the value of `BossType`, so the two must keep the same order.
  constexpr Millis kByBossType[] = {2000ms, 1000ms, 500ms};
  return speedReduce * (boss ? kByBossType[static_cast<int>(boss->type)] : Millis(3000ms));
}

void FriendController::finishDish() {
  isConsuming_ = false;
  // Only now, since until here the first order is the dish on the plate.
  orders_.erase(orders_.begin());
  if (!orders_.empty()) {
    startOrder();
    return setEmotion(Emotion::blink);
  }
  setEmotion(Emotion::happy);
  view_.showThumb();
  view_.hideShadow();
  leaveSoon();
}

void FriendController::resetHappiness() {
  // A boss who has eaten everything is only on the way to paying.
  if (orders_.empty()) return;
  leaveTimer_.cancel();
  satisfactionLevel_ = kFullSatisfaction;
  if (!isConsuming_) setEmotion(Emotion::normal);
}

void FriendController::leaveAngrily() {
  patientTimer_.cancel();
  view_.showBadThumbShadow();
  view_.cancelEmotionTimer();
  leaveSoon();
}

void FriendController::leaveAfterConsume() {
  // Keeps the dish on the plate and drops the rest, so that `finishDish` finds no more orders and
  // starts the leaving itself.
  if (isConsuming_) return orders_.resize(1);
  if (!isLeaving() && phase_ != Phase::walkingOut) leave();
}

void FriendController::leaveSoon(std::optional<Emotion> lastLook) {
  leaveTimer_.cancel();
  leaveTimer_ = after(kGettingUp, [this, lastLook] {
    leave();
    if (lastLook) setEmotion(*lastLook);
  });
}

void FriendController::leave() {
  // Asked before anything changes, so a refusal leaves the guest seated.
  if (!beforeLeaveCallback(*this)) return;
  phase_ = Phase::walkingOut;
  patientTimer_.cancel();
  toBack();
  view_.hideCustomerGeta();
  view_.hideOrderBalloon();
  view_.hideHandOnTable();
  view_.cancelEmotionTimer();
  walkTo(kDoorX, x, [this] {
    afterLeaveCallback(*this);
    remove();
  });
}

void FriendController::destroy() {
  cancelTweens();
  for (const auto& timer : {patientTimer_, leaveTimer_, eating_}) timer.cancel();
  view_.cancelEmotionTimer();
}

FriendController& createFriend(Group& parent, const GuestServices& services, const FriendsHolder& friendsHolder) {
  std::vector<std::string_view> kinds(normalCustomer.begin(), normalCustomer.end());
  // A guest whose kind is not in the pool takes nothing out of it. At least one kind must remain
  // for `pick`.
  for (const auto& customer : friendsHolder) std::erase(kinds, customer->kind);
  return parent.add<FriendController>(services, std::string(services.random.pick(kinds)));
}

}  // namespace game
