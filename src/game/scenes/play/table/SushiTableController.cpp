/*
 * Turns touches on the containers and the mat into parts laid on the board. A tap or a drag goes
 * from ingredientOnTouch through offerPart to addPart, which asks dishNameWith for the dish's next
 * name and changes the board only if there is one. That name is the state the rest depends on: the
 * naming rules extend it, the pictures are found by it, and serving compares it with the order. On
 * a closed mat one picture stands for the whole dish, while on an open one parts are layered and
 * then rolled.
 */
#include "game/scenes/play/table/SushiTableController.h"

#include <cmath>

#include "game/db/DbManager.h"
#include "game/db/Ledger.h"
#include "game/i18n/I18n.h"
#include "game/rules/DishNaming.h"
#include "game/ui/Controls.h"
#include "game/ui/Ui.h"

namespace game {
namespace {

using engine::Touch;
using engine::TouchPhase;

constexpr double kFillingTilt = 15;

}  // namespace

bool isOver(Vec2 point, const DisplayObject& object) {
  const Box bounds = object.contentBounds();
  // The width serves for both sides, so an object 100 wide and 30 high still accepts a point 50
  // above its centre.
  return Box::around(bounds.center(), {bounds.width(), bounds.width()}).contains(point);
}

SushiTableController::SushiTableController(Group& parent, Ui& ui, DbManager& db, const I18n& i18n,
                                           const FriendsHolder& friendsHolder,
                                           const SushiTableView::Ingredients& inUseIngredients,
                                           const SushiTableView::Ingredients& helperIngredients, Callbacks callbacks)
    : view(parent.add<SushiTableView>(ui.tutorial, inUseIngredients, helperIngredients, db.isFacebookLogin())),
      ui_(ui),
      db_(db),
      i18n_(i18n),
      friendsHolder_(friendsHolder),
      board_(*view.board),
      callbacks_(std::move(callbacks)),
      totalIngredients_(static_cast<int>(inUseIngredients.size())) {
  for (const auto& container : view.containers) {
    // The handler copies the container's handle, since the loop's reference is gone when a touch
    // comes. It also holds this controller, which must therefore last as long as the view.
    container->onTouch([this, container](const Touch& touch) { return ingredientOnTouch(*container, touch); });
  }
  for (const auto& placeholder : view.placeholders) {
    placeholder->onTouch(
        [this, placeholder](const Touch& touch) { return fakeIngredientOnTouch(*placeholder, touch); });
  }
  board_.scrollMat.onTap([this] { scrollMatOnTap(); });
}

bool SushiTableController::ingredientOnTouch(IngredientContainer& container, const Touch& touch) {
  if (touch.phase == TouchPhase::began) {
    if (!ui_.tutorial.isActive(container)) return false;
    ui_.audio.play(SUSHI_SOUND);
    // An empty container is reported but takes no focus, so the rest of the touch is turned away
    // below and nothing can be dragged from it.
    if (container.isEmpty()) {
      callbacks_.onIngredientTouched(container);
      return true;
    }
    container.setPressed(true);
    container.takeFocus();
  }
  if (!container.hasFocus()) return false;
  if (touch.phase == TouchPhase::moved) dragPart(container, touch);
  if (touch.isOver()) {
    // Without a dragged picture the touch was a tap, which offers the part wherever it ended. This
    // has to be settled before the picture is removed.
    const bool isForBoard = !dragSushi_ || isOver(dragSushi_->localToContent(), board_.geta);
    dragSushi_.remove();
    container.setPressed(false);
    if (isForBoard) offerPart(container);
  }
  return true;
}

bool SushiTableController::fakeIngredientOnTouch(IngredientContainer& placeholder, const Touch& touch) {
  // Comes before the checks, so that the toast goes away at the end of a touch whatever the
  // tutorial allows by then.
  if (touch.isOver()) toast_.remove();
  if (touch.phase != TouchPhase::began || !ui_.tutorial.isActive(placeholder)) return false;
  placeholder.takeFocus();
  toast_ = ui_.toasts.showLastingToast(i18n_("loginfacebooktogethelper"));
  return true;
}

void SushiTableController::dragPart(const IngredientContainer& container, const Touch& touch) {
  const Vec2 offset = touch.offset();
  // The larger axis decides, so an offset of (6, 3) counts as 6. Once the picture exists it
  // follows the finger, even back to where it started.
  const bool isMoved = std::max(std::abs(offset.x), std::abs(offset.y)) > engine::Input::kTapSlop;
  if (!dragSushi_ && isMoved) dragSushi_ = view.add<Image>(filletPicturePath(container.name));
  if (dragSushi_) dragSushi_->at(view.contentToLocal(touch.position));
}

void SushiTableController::offerPart(IngredientContainer& container) {
  // Has to be read before addPart, which puts a dish on the empty board.
  const bool isFirst = !board_.sushiOnGeta();
  const bool isIngredient = container.ingredientData().has_value();
  if (isFirst && isIngredient && !board_.isMatOpen()) return;
  // A part that the dish cannot take costs no portion, and a staple has none to count.
  if (addPart(container.name) && isIngredient) {
    changePortions(container, -1);
    callbacks_.onIngredientTouched(container);
  }
  ui_.tutorial.offer(isFirst ? TutorialCue::firstPartLaid : TutorialCue::furtherPartLaid, view);
}

bool SushiTableController::addPart(std::string_view part) {
  engine::Assets& assets = view.stage().assets;
  const DishPictures pictures{.hasDish = [&](auto& name) { return assets.imageExists(dishPicturePath(name)); },
                              .hasLayer = [&](auto& name) { return assets.imageExists(filletPicturePath(name)); }};
  // A reference to the board's own handle, not a copy: after startDish has filled it, the lines
  // below reach the new dish through it.
  const auto& dish = board_.sushiOnGeta();
  const auto name = dishNameWith(dish ? dish->name : "", part, board_.isMatOpen(), pictures);
  if (!name) return false;

  if (!dish) startDish();
  // The board finds its pictures by this name, so it is set before any of the calls below.
  dish->name = *name;
  if (!board_.isMatOpen()) {
    board_.replaceSushiImage();
  } else if (isStaple(part)) {
    board_.insertSushiIngredient(partName(part, true), 0);
  } else {
    board_.insertSushiIngredient(part, kFillingTilt);
    // Tried after each filling, but it does nothing until the name has a finished picture.
    board_.animateRollUp();
  }
  return true;
}

void SushiTableController::startDish() {
  SushiOnGeta& dish = view.startDish();
  dish.onTouch([this](const Touch& touch) { return sushiOnDrag(touch); });
  if (!board_.isMatOpen()) return;
  // Laying a staple starts no roll, so a tap is the way to roll a dish that needs no further
  // filling.
  dish.onTap([this, &dish] {
    if (ui_.tutorial.isActive(dish)) board_.animateRollUp();
  });
}

void SushiTableController::changePortions(IngredientContainer& container, int count) {
  container.addPortions(count);
  const auto& [item, supply] = *container.ingredientData();
  // The count on the table changes for every supply, but portions from a helper or the tutorial
  // never reach the player's stock.
  if (supply == Supply::fridge) changeStock(db_, item.itemId, count);
}

void SushiTableController::scrollMatOnTap() {
  // A dish's mask and its way of being built follow the mat's state, so the mat stays as it is
  // while a dish lies there.
  if (board_.sushiOnGeta() || !ui_.tutorial.isActive(board_.scrollMat)) return;
  board_.isMatOpen() ? board_.animateCloseMat() : board_.animateOpenMat();
  ui_.tutorial.offer(TutorialCue::matTapped, view);
}

}  // namespace game
