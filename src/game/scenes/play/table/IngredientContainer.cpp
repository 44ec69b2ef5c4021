/*
 * Shows one source of parts and keeps its picture in step with the portions left. Only a container
 * built from an ingredient has a count and a diamond, so addPortions must not be called on a
 * staple.
 */
#include "game/scenes/play/table/IngredientContainer.h"

#include "game/ui/Controls.h"

namespace game {
namespace {

/// How deep the fillet lies in its container, and how far its mask is shifted to stay on the container's lip.
struct Level {
  double filletY;
  double maskY;
};

Level levelOf(int quantity) {
  // An empty container lies at the same level as one with 10 or more and is told apart by its
  // fading. Up to 3 portions lie deepest, 4 to 9 in between.
  if (quantity <= 0 || quantity >= 10) return {-3, 0};
  return quantity <= 3 ? Level{12, -20} : Level{7, -15};
}

}  // namespace

IngredientContainer::IngredientContainer(engine::Stage& stage, const std::string& staple) : Fluent(stage) {
  name = staple;
  picture_ = add<Image>(stage.assets.sheet(kTableItemSheet)[staple]);
}

IngredientContainer::IngredientContainer(engine::Stage& stage, TableIngredient ingredient, std::string_view frame)
    : Fluent(stage), ingredientData_(std::move(ingredient)) {
  name = ingredientData_->item.refName;
  const Group& container = addTableContainer(*this, ingredientData_->item.storeImg, frame);
  // Relies on the container's last child being the fillet's Image, as the cast is not checked.
  picture_ = static_cast<Image&>(*container.children().back());
  diamond_ = add<Image>(gameUiFrame(*this, "diamond")).at(-2, -8).hidden();
  diamond_->runThroughPauses();
  refreshContainer();
}

void IngredientContainer::addPortions(int count) {
  ingredientData_->item.quantity += count;
  refreshContainer();
}

void IngredientContainer::setPressed(bool isPressed) {
  picture_->tint = isPressed ? rgb(100, 100, 100) : kWhite;
}

void IngredientContainer::refreshContainer() {
  const Level level = levelOf(ingredientData_->item.quantity);
  picture_->y = level.filletY;
  picture_->maskY = level.maskY;
  picture_->alpha = isEmpty() ? 0.5 : 1;
  // Going from 5 portions to 4 changes nothing here, so a running jump is not started again.
  if (diamond_->isVisible == isEmpty()) return;
  diamond_->isVisible = isEmpty();
  isEmpty() ? setBouncyJump(*diamond_) : stopBouncyJump(*diamond_);
}

}  // namespace game
