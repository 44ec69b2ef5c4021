#include "game/scenes/kitchen/refillStamina/RefillStaminaController.h"

#include "game/config/Config.h"
#include "game/db/Ledger.h"
#include "game/online/FacebookHelper.h"
#include "game/rules/StaminaHelper.h"
#include "game/scenes/SceneParams.h"
#include "game/scenes/SceneState.h"
#include "game/scenes/kitchen/refillStamina/RefillStaminaView.h"
#include "game/ui/Ui.h"

namespace game {
namespace {

int missingPoints(const StaminaHelper& stamina) {
  return std::max(0, stamina.getMaxStamina() - stamina.getTotalStamina());
}

}  // namespace

void RefillStaminaController::createScene() {
  announce();
  const int rechargeTime = missingPoints(game.stamina) * game.stamina.getWaitingTime();
  auto& view = add<RefillStaminaView>(i18n, rechargeTime, game.config.levelDesign.refillStamina);
  ui.frameGroup.hideFrameGroup();

  view.closeBtn->onTap([this] { onBackKey(); });
  view.sendStaminaBtn->onTap([this] { askFriends(); });
  answerWith(*view.convertStaminaBtn, [this] { buy(); });
}

void RefillStaminaController::buy() {
  const int missing = missingPoints(game.stamina);
  const int price = game.config.levelDesign.refillStamina;
  // The last point may have come while the dialog was open, and then there is nothing to pay for.
  if (missing == 0) return hide();
  if (!canAfford(db, Currency::Diamond, price)) {
    state.getDiamond = true;
    return offerDiamonds();
  }
  if (tryPay(db, Currency::Diamond, price, [&] { game.stamina.refillStamina(missing); })) {
    track("refillStamina:convert", "refill", 1);
  }
  hide();
}

void RefillStaminaController::askFriends() {
  const auto* given = params<RefillStaminaParams>();
  // The screen beneath must hear of a login even when this dialog has been closed meanwhile.
  game.facebook.sendAppRequest(AppRequestKind::RequestStamina, *scenes.current(), {}, {},
                               given ? given->callback : nullptr);
  track("refillStamina:request", "refill", 1);
}

}  // namespace game
