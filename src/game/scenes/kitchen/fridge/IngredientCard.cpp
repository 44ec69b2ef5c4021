/*
 * Draws one ingredient and turns touches on it into signals. The card keeps its own copy of the
 * record, so setInUse() and setQuantity() change that copy and the picture together, but not the
 * database. In sell mode closeBtn_ and darkBg_ exist, and swingTo() restarts itself until
 * stopVibrate() ends it.
 */
#include "game/scenes/kitchen/fridge/IngredientCard.h"

#include <algorithm>

#include "engine/text/TextBlock.h"
#include "game/i18n/I18n.h"
#include "game/rules/Format.h"
#include "game/ui/Controls.h"

namespace game {
namespace {

constexpr int kLowStock = 10;
constexpr Color kLowStockColor = Color::hex(0xff5a4a);
constexpr Color kStockColor = Color::hex(0xffe14a);
constexpr Millis kHoldTime = 1000ms;
constexpr double kSwitchCornerLeft = 37;
/// The name stands over the price, but a long one moves left and shrinks to stay clear of the delete button.
constexpr double kNameCentre = 31, kNameRight = 53, kNameWidth = 56;
constexpr double kSmallestName = 10, kTwoLineName = 10;

}  // namespace

std::string formatPieces(int quantity) {
  return std::to_string(quantity) + " pcs";
}

IngredientCard::IngredientCard(engine::Stage& stage, const I18n& i18n, ItemRecord ingredient)
    : Fluent(stage), sheet_(stage.assets.sheet(kFridgeUiSheet)), ingredient_(std::move(ingredient)) {
  name = ingredient_.itemId;
  add<Image>(sheet_["container"]);
  addIngredientContainer(*this, ingredient_.storeImg).at(-35, 0);
  auto& nameText = addText(*this, i18n(ingredient_.refName), primary(12).fitted(kNameWidth));
  // Rather than shrink below legibility, a long name breaks over two lines of the same size as its neighbours'.
  if (nameText.block().fontSize() < kSmallestName) {
    nameText.setStyle(primary(kTwoLineName).wrapped(kNameWidth, 2.5 * kTwoLineName).fitted(kNameWidth));
  }
  // A name 56 wide is centred at 53 - 28 = 25, while one 40 wide would allow 33 and stays at 31.
  nameText.at(std::min(kNameCentre, kNameRight - nameText.width() / 2), -16);
  addText(*this, "G$ " + format_num(ingredient_.price), secondary(10).fitted(66)).at(31, 4);
  quantityText_ = addText(*this, "", secondary(10).fitted(39)).at(17, 20);
  auto& inUseTickBase = addHitArea({40, 40}, {50, 20});
  inUseTick_ = add<Image>(sheet_["activate"]).at(50, 20);
  setQuantity(ingredient_.quantity);
  setInUse(ingredient_.inUse);

  inUseTickBase.onTapAt([this](Vec2) { return useBtnTapped.emit(), false; });
  onTapAt([this](Vec2 point) {
    const Vec2 local = contentToLocal(point);
    // Coordinates count from the card's centre: a tap at {50, 20} falls in the switch's corner and
    // emits nothing here, one at {50, -10} does.
    if (local.x <= kSwitchCornerLeft || local.y <= 0) tapped.emit();
    return true;
  });
  onTouch([this](const engine::Touch& touch) { return track(touch); });
}

/// The slider takes a touch over as soon as it moves, which reaches the card as a cancellation.
bool IngredientCard::track(const engine::Touch& touch) {
  if (touch.phase == engine::TouchPhase::began) {
    takeFocus();
    holdTimer_ = after(kHoldTime, [this] { held.emit(); });
  } else if (touch.isOver()) {
    holdTimer_.cancel();
  }
  return hasFocus();
}

void IngredientCard::setInUse(bool inUse) {
  inUseTick_->isVisible = ingredient_.inUse = inUse;
}

void IngredientCard::setQuantity(int quantity) {
  ingredient_.quantity = quantity;
  quantityText_->setText(formatPieces(quantity));
  // 10 pieces already count as low, 11 do not.
  quantityText_->filled(quantity <= kLowStock ? kLowStockColor : kStockColor);
}

void IngredientCard::vibrate() {
  // The button marks sell mode as on; a second call would otherwise stack another bar and button.
  if (closeBtn_) return;
  darkBg_ = add<Image>(sheet_["confirm_delete_bar"]);
  insert(*darkBg_, 1);
  closeBtn_ = addButton(*this, sheet_, "btn_delete", "btn_delete_press").named("deleteBtn");
  closeBtn_->at(kSize.x / 2 - 5, 5 - kSize.y / 2).scaled(0.8).onTap([this] {
    // Disabled before the signal goes out, so that a quick second tap cannot sell the same stock
    // again.
    closeBtn_->setEnabled(false);
    sellBtnTapped.emit(closeBtn_->localToContent());
  });
  swingTo(2);
}

void IngredientCard::swingTo(double angle) {
  vibrateTrans_ = tweenTo({.rotation = angle, .time = 100ms, .onComplete = [this, angle] { swingTo(-angle); }});
}

void IngredientCard::stopVibrate() {
  darkBg_.remove();
  closeBtn_.remove();
  // The running swing has to be cancelled before the card is set upright, or it would tilt it
  // again and chain the next one.
  vibrateTrans_.cancel();
  rotation = 0;
}

}  // namespace game
