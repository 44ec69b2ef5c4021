// The half of the table's rules that carries a dish away from the board.

#include <algorithm>
#include <cmath>

#include "game/db/DbManager.h"
#include "game/db/Ledger.h"
#include "game/scenes/play/table/SushiTableController.h"
#include "game/scenes/play/table/SushiTableModel.h"
#include "game/ui/Ui.h"

namespace game {
namespace {

using engine::TouchPhase;

/// How far beside and below a customer's origin a dish still reaches them.
constexpr Vec2 kReach{50, 40};

/// Over this distance a dish that was picked up by its edge slides under the finger.
constexpr double kSettlingDistance = 60;

constexpr double kScaleOverTarget = 0.4;

}  // namespace

bool SushiTableController::sushiOnDrag(const engine::Touch& touch) {
  SushiOnGeta& dish = *board_.sushiOnGeta();
  if (touch.phase == TouchPhase::began) {
    if (cancelDrag_ || !ui_.tutorial.isActive(dish)) return false;
    dish.takeFocus();
    grip_ = Grip{dish.localToContent() - touch.position};
    return true;
  }
  if (!grip_ || !dish.hasFocus()) return false;
  if (touch.phase == TouchPhase::cancelled) {
    // The player did not let go, and is not to be charged for where the dish happened to be.
    grip_.reset();
    board_.returnDish();
    return true;
  }
  if (!cancelDrag_) carryDish(touch);
  if (cancelDrag_ || touch.isOver()) releaseDish();
  return true;
}

void SushiTableController::carryDish(const engine::Touch& touch) {
  SushiOnGeta& dish = *board_.sushiOnGeta();
  grip_->travelled = std::max(grip_->travelled, touch.offset().length());
  const double slack = std::max(0.0, 1 - grip_->travelled / kSettlingDistance);
  dish.at(board_.contentToLocal(touch.position + grip_->offset * slack));

  const bool isOverTarget = isDishOverDustbin() || customerUnderDish();
  if (isOverTarget == grip_->isOverTarget) return;
  grip_->isOverTarget = isOverTarget;
  dish.tweenTo({.scale = isOverTarget ? kScaleOverTarget : 1, .time = 50ms});
}

void SushiTableController::releaseDish() {
  grip_.reset();
  if (isDishOverDustbin()) return throwSushiAtDustbin();
  if (FriendController* customer = customerUnderDish()) return serve(*customer);
  board_.returnDish();
}

FriendController* SushiTableController::customerUnderDish() const {
  const Vec2 dish = board_.sushiOnGeta()->localToContent();
  const auto found = std::ranges::find_if(friendsHolder_, [&](const auto& customer) {
    const Vec2 offset = dish - customer->localToContent();
    return customer->sitDown() && std::abs(offset.x) < kReach.x && offset.y < kReach.y;
  });
  return found == friendsHolder_.end() ? nullptr : found->get();
}

// The tutorial waits for the dish that it has taught, and would wait for ever if that could be thrown away.
bool SushiTableController::isDishOverDustbin() const {
  return ui_.tutorial.isActive(*view.dustbin) && isOver(board_.sushiOnGeta()->localToContent(), *view.dustbin);
}

void SushiTableController::serve(FriendController& customer) {
  SushiOnGeta& dish = *board_.sushiOnGeta();
  const auto wanted = customer.getRequestedOrderName();
  std::optional<ItemRecord> substitute;
  if (wanted && wanted != dish.name && callbacks_.onWrongDish) {
    substitute = getSushiByName(db_, dish.name);
    if (substitute && !callbacks_.onWrongDish(customer)) substitute.reset();
  }
  const bool isWelcome = (wanted == dish.name || substitute) && !customer.isConsuming() && !customer.isLeaving();
  if (!isWelcome || (board_.isMatOpen() && !dish.isReady)) {
    customer.setEmotion(Emotion::annoyed);
    callbacks_.onServeMistake(customer);
    return board_.returnDish();
  }
  dish.remove();
  if (board_.isMatOpen()) board_.animateCloseMat();
  customer.consume(std::move(substitute));
}

void SushiTableController::throwSushiAtDustbin() {
  const double price = getSushiPrice(db_, board_.sushiOnGeta()->name);
  // Journalled like every other coin, else the next sign-in, which restores the backend's balance, would hand it back.
  earn(db_, Currency::Coin, -price);
  callbacks_.onServeMistake(*view.dustbin);
  board_.sushiOnGeta().remove();
  view.generatePenaltyText(price, view.dustbin->localToContent() - Vec2{50, 0});

  Tutorial& tutorial = ui_.tutorial;
  tutorial.destroyLayer();
  tutorial.hideSensei();
  tutorial.offer(TutorialCue::dishThrownAway, view);
}

}  // namespace game
