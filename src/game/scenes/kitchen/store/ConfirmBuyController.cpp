/*
 * Shows an item with its price and carries out the sale. The result goes into the shared scene
 * state, from which the store takes it when this overlay ends to bring its cards up to date.
 */
#include "game/scenes/kitchen/store/ConfirmBuyController.h"

#include <fmt/format.h>

#include "game/db/Ledger.h"
#include "game/i18n/I18n.h"
#include "game/scenes/SceneState.h"
#include "game/scenes/kitchen/store/StoreCard.h"
#include "game/scenes/kitchen/store/StoreModel.h"
#include "game/ui/Controls.h"
#include "game/ui/Ui.h"

namespace game {

void ConfirmBuyController::createScene() {
  announce();
  const auto& [item, countryName] = *params<ConfirmBuyParams>();
  const ImageSheet gameUi = stage().assets.sheet(kGameUiSheet);
  addDimLayer(*this, 150 / 255.0);
  auto& board = add<Group>().at(screen.center());
  const auto& box = board.add<Image>(gameUi["big_box"]);
  board.add<StoreCard>(i18n, item, countryName, true).scaled(1.1).at(-64, 1);
  board.add<Image>(gameUi["coin_icon"]).scaled(1.6).at(72, -48);
  addText(board, fmt::format("G${}", item.unlockCoin), primary(20, kInk).fitted(124)).at(72, -10);
  auto& learnBtn = addButton(board, gameUi, "btn_short_on", "btn_short_off", i18n("buy"), primary(18)).at(72, 42);

  answerWith(learnBtn.named("learnBtn"), [this] { return buy(params<ConfirmBuyParams>()->item); });
  addCloseButton(board, box).onTap([this] { onBackKey(); });
}

// Works on a copy, since the flags change before the record is passed on. On false nothing was
// sold and the dialog has not been hidden.
bool ConfirmBuyController::buy(DecorationRecord item) {
  if (!canAfford(db, Currency::Coin, item.unlockCoin)) {
    ui.toasts.showToast(i18n("notenoughcoin"));
    return false;
  }
  // The unlock is handed to the payment, and a refused payment leaves here before any scene state
  // is set.
  if (!tryPay(db, Currency::Coin, item.unlockCoin, [&] { unlockDecorationItem(db, item); })) return false;
  // The record was read before the unlock, so it is given the two flags that unlockDecorationItem
  // writes.
  item.unlocked = item.inUse = true;
  if (item.decoType == DecoType::Mascot) {
    state.purchasedMascot = item;
  } else {
    track("purchase", item.itemId, 1);
    // Empty after the last grade, in which case the store's card shows the bought item itself.
    state.nextUpgradeItem = getNextGrade(db, item);
    state.purchasedItem = item;
  }
  hide();
  ui.frameGroup.refreshResources();
  return true;
}

}  // namespace game
