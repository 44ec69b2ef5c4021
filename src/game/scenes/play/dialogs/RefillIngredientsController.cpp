/*
 * Sells a refill while a bar drains. Paying sets refill, while the close button and an empty bar
 * both go through decline, which sets notRefill. The diamonds are taken here, at the tap.
 */
#include "game/scenes/play/dialogs/RefillIngredientsController.h"

#include "engine/Stage.h"
#include "game/config/Config.h"
#include "game/db/Ledger.h"
#include "game/i18n/I18n.h"
#include "game/scenes/SceneState.h"
#include "game/scenes/play/dialogs/Board.h"
#include "game/scenes/play/view/DrainingBar.h"

namespace game {

void RefillIngredientsController::createScene() {
  announce();
  const int price = game.config.levelDesign.refillIngredientDiamond;
  const ImageSheet gameUi = stage().assets.sheet(kGameUiSheet);
  addDimLayer(*this, 0.59);
  auto& board = addBoard(*this, "pause_box").movedBy(0, 30);
  addBoardTitle(board, i18n("refilltitle"), 120, 20).at(0, -54);
  addText(board, i18n("refillmessage", price), primary(13, kInk).wrapped(140, 42)).at(0, -15);
  answerWith(addCloseBtn(board), [this] { decline(); });

  auto& refillBtn = addButton(board, gameUi, "btn_square_short_on", "btn_square_short_off");
  // The label sits 11 to the right to leave room for the diamond at -10.
  refillBtn.labelled(std::to_string(price), secondary(13), {11, 0}).at(0, 34).scaled(1.5).named("refillBtn");
  refillBtn.add<Image>(gameUi["diamond"]).at(-10, 0).scaled(0.8);
  answerWith(refillBtn, [this, price] {
    // When the payment fails, refill stays false and the dialog is not hidden here; offerDiamonds
    // takes over.
    state.refill = tryPay(db, Currency::Diamond, price);
    state.refill ? hide() : offerDiamonds();
  });

  auto& countDownBar = board.add<DrainingBar>(kOfferTime).at(0, 68).named("countDownBar");
  // Running out of time counts as a refusal, just like closing the board.
  countDownBar.start(kOfferTick, [this] { answer([this] { decline(); }); });
}

void RefillIngredientsController::decline() {
  state.notRefill = true;
  hide();
}

}  // namespace game
