/*
 * Links the fridge's cards and buttons to the database, the dialogs and the HUD. The view hands
 * the cards it builds to wire(), whose handlers start sell mode, switch use, sell, or open the
 * refill dialog. A sale reloads the whole stock through showStock(), while a switch changes the
 * one card in place. Stock changes go to the database before the view is brought up to date.
 */
#include "game/scenes/kitchen/fridge/FridgeController.h"

#include "game/config/Config.h"
#include "game/db/DbManager.h"
#include "game/db/Ledger.h"
#include "game/db/Queries.h"
#include "game/i18n/I18n.h"
#include "game/online/ParseHelper.h"
#include "game/scenes/kitchen/fridge/FridgeDialogs.h"
#include "game/scenes/kitchen/fridge/FridgeModel.h"
#include "game/scenes/kitchen/fridge/FridgeView.h"
#include "game/ui/Ui.h"

namespace game {

void FridgeController::createScene() {
  view_ = add<FridgeView>(i18n, offersRefill(), [this](IngredientCard& card) { wire(card); });
  showStock();
  view_->backBtn->onTap([this] { onBackKey(); });
  view_->expandBtn->onTap([this] { scenes.showOverlay(scene::confirmExpandController); });
  view_->stopVibrateBtn->onTap([this] { view_->setSellMode(false); });
  if (const auto* given = params<FridgeParams>()) view_->setSellMode(given->isSellMode);
}

void FridgeController::enterScene() {
  ui.frameGroup.showFrameGroup(false, false);
}

void FridgeController::exitScene() {
  game.backend.pusher.pushChanges();
}

/// Not every screen that leads here purges the fridge, and each visit has to begin with the stock as it then is.
void FridgeController::didExitScene() {
  scenes.purgeScene(name);
}

void FridgeController::overlayEnded(const std::string& overlay) {
  VisitedScreen::overlayEnded(overlay);
  // Another overlay's end leaves the flag untouched, as the name is compared first.
  // ConfirmExpandController sets it just before hiding, and not when the player closes it without
  // buying.
  if (overlay != scene::confirmExpandController || !take(state.successExpand)) return;
  view_->refreshFridgeRatio(db.getTotalFridgeSlot());
  ui.frameGroup.refreshResources();
}

bool FridgeController::offersRefill() const {
  return game.config.keys.EDITION == Edition::Japan;
}

void FridgeController::wire(IngredientCard& card) {
  card.held.connect(*this, [this] { view_->setSellMode(true); });
  card.useBtnTapped.connect(*this, [this, &card] { toggleInUse(card); });
  card.sellBtnTapped.connect(*this, [this, &card](Vec2 place) { sell(card.ingredient(), place); });
  card.tapped.connect(*this, [this, &card] {
    if (!offersRefill() || view_->isSellMode()) return;
    scenes.showOverlay(scene::buyIngredientController, {.params = BuyIngredientParams{card}});
  });
}

void FridgeController::toggleInUse(IngredientCard& card) {
  const int count = getInUseIngredientCount(db);
  const bool wasInUse = card.ingredient().inUse;
  // With one ingredient in use, a tap on it is refused, so the last one stays; putting another in
  // use first raises the count to 2 and lets it go.
  if (wasInUse && count <= 1) {
    ui.toasts.showToast(i18n("minimum1ingredient"));
  } else if (!wasInUse && count >= kMaxIngredientsInUse) {
    ui.toasts.showToast(i18n("reachedmaxsushitableslot", kMaxIngredientsInUse));
  } else {
    setInUse(db, card.ingredient().itemId, !wasInUse);
    card.setInUse(!wasInUse);
  }
}

void FridgeController::sell(const ItemRecord& ingredient, Vec2 buttonPlace) {
  track("fridge:sell", ingredient.itemId, ingredient.quantity);
  sellIngredient(db, ingredient, getIngredientPrice(db, ingredient));
  ui.particles.renderCoinFlocking(*view_, buttonPlace - Vec2{70, 0});
  view_->setSellMode(false);
  // The reference ingredient points into the card's own record, and this call replaces the cards,
  // so nothing below may read it.
  showStock();
  ui.frameGroup.refreshResources();
}

void FridgeController::showStock() {
  view_->showIngredients(getAllIngredients(db));
  view_->refreshFridgeRatio(db.getTotalFridgeSlot());
}

}  // namespace game
