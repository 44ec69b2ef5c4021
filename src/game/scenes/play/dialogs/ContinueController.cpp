/*
 * Offers to go on for diamonds while a bar drains. Buying sets continuePlay and an empty bar sets
 * quitPlay, and both then hide the dialog. The tap only checks that the price can be afforded; no
 * diamonds are taken here.
 */
#include "game/scenes/play/dialogs/ContinueController.h"

#include <algorithm>

#include "game/datatables/DataTables.h"
#include "game/db/DbManager.h"
#include "game/db/Ledger.h"
#include "game/i18n/I18n.h"
#include "game/scenes/SceneState.h"
#include "game/scenes/play/dialogs/Board.h"
#include "game/scenes/play/view/DrainingBar.h"
#include "game/ui/Bounce.h"

namespace game {
namespace {

/// A player who has decided against it need not sit the countdown out.
void hurryWhileHeld(DisplayObject& layer, Ref<DrainingBar> bar) {
  layer.onTouch([&layer, bar](const engine::Touch& touch) {
    if (touch.phase == engine::TouchPhase::began) layer.takeFocus();
    // Pressing the dim layer sets the bar to speed 4 and letting go sets it back to 1. Moves
    // change nothing, as they neither begin nor end the hold.
    if (bar && touch.phase != engine::TouchPhase::moved) bar->speed = touch.isOver() ? 1 : 4;
    return true;
  });
}

}  // namespace

int getContinueDiamondCost(const DbManager& db, const DataTables& tables) {
  const auto& prices = tables.continueDiamondCount;
  // The count starts at 1, and a missing one counts as 1. Past the end the last price holds: with
  // 5 prices, a count of 9 is clamped to 5 and reads index 4. The table needs at least one price.
  return prices[std::clamp(db.dbSettings.continueCount.value_or(1), 1, static_cast<int>(prices.size())) - 1];
}

void ContinueController::createScene() {
  announce();
  const int price = getContinueDiamondCost(db, game.tables);
  auto& dim = addDimLayer(*this, 0.39);
  auto& board = addBoard(*this, "big_box");
  addBoardTitle(board, i18n("continue") + "?", 220).at(0, -76);
  addText(board, i18n("askforcontinue"), primary(15, kInk).wrapped(250, 60)).at(0, -15);

  auto& button = board.add<Button>(gameUiFrame(board, "btn_on")).at(0, 50);
  auto& continueBtn = addShineToButton(renderBtnWithDiamond(button, std::to_string(price)), kLongBtnMask);
  setJellyBounce(continueBtn.scaled(1.3).named("continueBtn"));
  answerWith(continueBtn, [this, price] {
    if (!canAfford(db, Currency::Diamond, price)) return offerDiamonds();
    state.continuePlay = true;
    hide();
  });

  auto& countDownBar = board.add<DrainingBar>(kOfferTime).at(0, 88).named("countDownBar");
  hurryWhileHeld(dim, countDownBar);
  countDownBar.start(kOfferTick, [this] {
    answer([this] {
      state.quitPlay = true;
      hide();
    });
  });
}

}  // namespace game
