/*
 * Offers the fight for diamonds and leaves the outcome in state. Closing the board sets neither
 * flag, paying sets challenge, and a failed payment sets notEnoughDiamond and leads on to
 * offerDiamonds.
 */
#include "game/scenes/play/dialogs/ConfirmFightSpecialBossController.h"

#include "engine/Stage.h"
#include "game/config/Config.h"
#include "game/db/Ledger.h"
#include "game/i18n/I18n.h"
#include "game/scenes/SceneState.h"
#include "game/scenes/play/dialogs/Board.h"
#include "game/ui/Bounce.h"

namespace game {

void ConfirmFightSpecialBossController::createScene() {
  announce();
  const int price = game.config.levelDesign.beatSpecialBossPrice;
  const int prize = game.config.levelDesign.beatSpecialBossDiamond;
  addDimLayer(*this, 0.39);
  auto& board = addBoard(*this, "big_box");
  board.add<Image>(stage().assets.sheet("booster/booster_ui")["icon_specialboss"]).at(0, -62).scaled(0.9);
  addText(board, i18n("fightspecialbosstext", price, prize), primary(15, kInk).wrapped(250, 72)).at(0, 8);
  answerWith(addCloseBtn(board), [this] { hide(); });

  auto& fightBossBtn = addButton(board, stage().assets.sheet(kGameUiSheet), "btn_on", "btn_off", i18n("challenge"));
  setJellyBounce(fightBossBtn.at(0, 72).named("fightBossBtn"));
  // The price is captured when the dialog is built, so the amount charged is the one the text
  // names. The two flags come from a single payment attempt and are opposites after each tap.
  answerWith(fightBossBtn, [this, price] {
    state.challenge = tryPay(db, Currency::Diamond, price);
    state.notEnoughDiamond = !state.challenge;
    state.challenge ? hide() : offerDiamonds();
  });
}

}  // namespace game
