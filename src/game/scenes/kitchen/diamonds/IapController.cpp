/*
 * Runs the diamond shop between the view, the store and the database. Taps arrive as signals from
 * the view and start a purchase; the results come back later through one listener, which refreshes
 * the HUD or the pack's tile. In the simulator no purchase is sent, and the delivery methods are
 * called directly.
 */
#include "game/scenes/kitchen/diamonds/IapController.h"

#include "game/config/Config.h"
#include "game/db/DbManager.h"
#include "game/db/Ledger.h"
#include "game/db/Queries.h"
#include "game/online/PurchaseHelper.h"
#include "game/scenes/SceneState.h"
#include "game/scenes/kitchen/diamonds/IapView.h"
#include "game/ui/Ui.h"

namespace game {
namespace {

/// What any diamond pack gives in the simulator, which has no store.
constexpr int kSimulatorDiamonds = 50;

}  // namespace

void IapController::createScene() {
  announce();
  backKeyDelay = 50ms;
  ui.frameGroup.showFrameGroup(false, false);
  ui.frameGroup.refreshResources();

  const Edition edition = game.config.keys.EDITION;
  const int daysLeft = offerDaysLeft(getDailyRewardCount(db));
  view_ = add<IapView>(i18n, edition);
  view_->renderIAPButtons(shopRange(game.purchases.getIAPData(), edition, daysLeft > 0), daysLeft);
  // Has to follow renderIAPButtons(), which creates the button and the badge that this changes.
  if (db.isSushiPackActivated()) view_->refreshWasabipack();

  view_->tileTapped.connect(*this, [this](const IapRecord& product) { onTile(product); });
  view_->popUpBuyTapped.connect(*this, [this](const IapRecord& pack) { buyPack(pack); });
  view_->popUpCloseTapped.connect(*this, [this] { closePopUp(); });
  view_->restoreBtn->onTap([this] { restore(); });
  view_->backBtn->onTap([this] { onBackKey(); });

  // The store may answer late and in any order, so what it delivers decides, not what was tapped last.
  game.purchases.addListener(*this, [this](const PurchaseResult& result) {
    // Any result about the pack goes this way whatever its value, and onPackDelivered() then asks
    // the database.
    if (isPremiumPack(result.productId)) return onPackDelivered();
    // Only a result that holds a number counts as delivered diamonds; others are passed over.
    if (std::holds_alternative<int>(result.value)) onDiamondsDelivered();
  });
}

void IapController::onTile(const IapRecord& product) {
  // The pack is not bought from its tile: the tap opens the popup, whose own button leads to
  // buyPack().
  if (isPremiumPack(product.itemId)) {
    view_->showWasabiPopUp(product);
    ui.frameGroup.hideFrameGroup();
  } else if (isSimulator()) {
    earn(db, Currency::Diamond, kSimulatorDiamonds);
    onDiamondsDelivered();
  } else {
    game.purchases.purchase(product.itemId);
  }
}

void IapController::buyPack(const IapRecord& pack) {
  isSimulator() ? onPackDelivered() : game.purchases.purchase(pack.itemId);
}

void IapController::restore() {
  state.successRestore = true;
  game.purchases.restore();
}

void IapController::closePopUp() {
  // exitScene() calls this too, so without a popup it must leave the HUD as it is.
  if (!view_->hasPopUp()) return;
  view_->hideWasabiPopUp();
  ui.frameGroup.showFrameGroup(false, false);
}

void IapController::onDiamondsDelivered() {
  ui.frameGroup.refreshResources();
  const std::string& previous = scenes.previousName();
  // The flag is raised only when the shop was reached from one of these three screens.
  if (previous == scene::gamePlayController || previous == scene::mainMenuController ||
      previous == scene::gachaController) {
    state.successPurchase = true;
  }
}

void IapController::onPackDelivered() {
  // Until the database has the pack activated, the popup stays up and the tile keeps its price.
  if (!db.isSushiPackActivated()) return;
  closePopUp();
  view_->refreshWasabipack();
}

bool IapController::isSimulator() const {
  return game.config.settings.device.simulator;
}

}  // namespace game
