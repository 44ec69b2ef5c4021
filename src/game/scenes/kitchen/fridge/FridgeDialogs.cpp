/*
 * Builds the fridge's three dialogs and carries out what they sell. addBoard() has to come first,
 * since it creates the board that the other helpers and the dialogs' contents use. Refilling and
 * expanding check the diamonds, pay with the stock or slot change handed to tryPay(), and then
 * raise the board, which hides the dialog. A new slot count reaches the fridge's screen through
 * state.successExpand, whereas a refill changes the card directly.
 */
#include "game/scenes/kitchen/fridge/FridgeDialogs.h"

#include "game/config/Config.h"
#include "game/db/DbManager.h"
#include "game/db/Ledger.h"
#include "game/i18n/I18n.h"
#include "game/scenes/SceneParams.h"
#include "game/scenes/kitchen/fridge/FridgeController.h"
#include "game/ui/Controls.h"
#include "game/ui/Ui.h"

namespace game {
namespace {

constexpr double kTextWidth = 250;

/// A label, and under it a figure in gold.
void addFigure(Group& board, Vec2 place, std::string label, std::string figure, double width) {
  // The place lies between the two lines: at {46, -8} the label's y is -26 and the figure's is 4.
  addText(board, std::move(label), primary(15, kInk).fitted(width)).at(place).movedBy(0, -18);
  addText(board, std::move(figure), secondary(30, GOLDCOLOR).outlined(2, kInk).fitted(width)).at(place).movedBy(0, 12);
}

}  // namespace

Group& FridgeDialog::addBoard() {
  addDimLayer(*this, 0.59);
  board = add<Group>().at(screen.center());
  const auto& box = board->add<Image>(gameUiFrame(*this, "big_box"));
  answerWith(addCloseButton(*board, box), [this] { dismiss(); });
  return *board;
}

void FridgeDialog::dropBoard() {
  // The board must already stand at its resting place, as the tween starts one screen height above
  // it and ends there.
  board->tweenFrom({.y = board->y - screen.height, .ease = Ease::outElastic});
}

void FridgeDialog::raiseBoard(std::function<void()> whenGone) {
  const auto finish = [this, whenGone = std::move(whenGone)] {
    ui.audio.play(WHOOSH_SOUND);
    // The callback runs while the dialog is still up, so a flag set in it is there before hide()
    // ends the overlay.
    if (whenGone) whenGone();
    hide();
  };
  board->tweenTo({.y = screen.center().y - screen.height, .ease = Ease::inElastic, .onComplete = finish});
}

void BuyIngredientController::createScene() {
  // The params are read without a check, so whoever opens this dialog has to pass a card.
  card_ = params<BuyIngredientParams>()->ingredientCard;
  const ItemRecord& ingredient = card_->ingredient();
  addBoardTitle(addBoard(), i18n("refillingredient", i18n(ingredient.refName)), kTextWidth).at(0, -72);
  addIngredientContainer(*board, ingredient.storeImg).scaled(1.2).at(-72, -8);
  addFigure(*board, {46, -8}, i18n("afterrefill"), formatPieces(ingredient.quantity + pieces()), 140);
  auto& refillBtn = addButton(*board, stage().assets.sheet(kGameUiSheet), "btn_on", "btn_off").at(0, 64);
  const std::string price = std::to_string(game.config.levelDesign.refillIngredientDiamond);
  addShineToButton(renderBtnWithDiamond(refillBtn, price), kLongBtnMask).scaled(1.6);

  answerWith(refillBtn.named("refillBtn"), [this] { refill(); });
  ui.frameGroup.showFrameGroup(false, false);
  dropBoard();
}

int BuyIngredientController::pieces() const {
  // A configured quantity of 5 gives 10 pieces. The preview, the stock and the card take their
  // amount from here, so they agree.
  return 2 * game.config.levelDesign.refillIngredientQuantity;
}

void BuyIngredientController::dismiss() {
  raiseBoard([this] { ui.frameGroup.showFrameGroup(false, false); });
}

void BuyIngredientController::refill() {
  const int price = game.config.levelDesign.refillIngredientDiamond;
  if (!canAfford(db, Currency::Diamond, price)) return offerDiamonds(BuyIngredientParams{card_});
  if (tryPay(db, Currency::Diamond, price, [this] { changeStock(db, card_->ingredient().itemId, pieces()); })) {
    // The fridge does not reload its stock when this dialog ends, so the card is told the new
    // quantity here: 12 pieces and a refill of 10 show 22. Without a payment it keeps its figure.
    card_->setQuantity(card_->ingredient().quantity + pieces());
    track("ingredient:refill", "fridge", 3);
    ui.frameGroup.refreshResources();
  }
  raiseBoard();
}

void ExpandFridgeController::createScene() {
  announce();
  addBoard().add<Image>(stage().assets.sheet(kFridgeUiSheet)["fridge_open"]).scaled(0.62).at(0, -56);
  addText(*board, i18n("expandfridge", params<ExpandFridgeParams>()->exceedQuantity),
          primary(15, kInk).wrapped(264, 58))
      .at(0, 14);
  const auto addChoice = [this](std::string_view key, double x) -> Button& {
    return addButton(*board, stage().assets.sheet(kGameUiSheet), "btn_square_short_on", "btn_square_short_off",
                     i18n(key))
        .scaled(1.2)
        .at(x, 70);
  };
  auto& sellBtn = addChoice("sell", -62).named("sellBtn");
  auto& expandBtn = addChoice("expand", 62).named("expandBtn");
  setJellyBounce(expandBtn, 0.03);

  answerWith(sellBtn, [this] { scenes.gotoScene(scene::fridgeController, {.params = FridgeParams{true}}); });
  answerWith(expandBtn, [this] { scenes.showOverlay(scene::confirmExpandController); });
}

void ConfirmExpandController::createScene() {
  announce();
  const LevelDesign& levelDesign = game.config.levelDesign;
  const ImageSheet gameUi = stage().assets.sheet(kGameUiSheet);
  const int slots = db.getTotalFridgeSlot();
  addBoardTitle(addBoard(), i18n("buymoreslot", levelDesign.unlockFridgeSlot), kTextWidth).at(0, -72);
  addFigure(*board, {-72, -10}, i18n("current"), std::to_string(slots), 90);
  board->add<Image>(gameUi["premium_arrow"]).rotated(-90).scaled(0.7).at(0, -4);
  // 12 slots and an unlock of 3 read 15.
  addFigure(*board, {72, -10}, i18n("after"), std::to_string(slots + levelDesign.unlockFridgeSlot), 90);

  auto& expandBtn = addButton(*board, gameUi, "btn_on", "btn_off").at(0, 64).named("expandBtn");
  expandBtn.labelled(i18n("expand"), primary(15).fitted(76), {-22, 0});
  addText(expandBtn, std::to_string(levelDesign.unlockFridgeSlotDiamond), secondary(15)).at(31, 0);
  expandBtn.add<Image>(gameUi["diamond"]).scaled(0.8).at(49, 0);
  setJellyBounce(addShineToButton(expandBtn, kLongBtnMask).scaled(1.4), 0.03);

  answerWith(expandBtn, [this] { expand(); });
  dropBoard();
}

void ConfirmExpandController::enterScene() {
  ui.audio.play(WHOOSH_SOUND);
}

void ConfirmExpandController::expand() {
  const LevelDesign& levelDesign = game.config.levelDesign;
  const int price = levelDesign.unlockFridgeSlotDiamond;
  // Too few diamonds lead to the diamond offer; a payment that fails after this check just lifts
  // the board away and leaves successExpand unset.
  if (!canAfford(db, Currency::Diamond, price)) return offerDiamonds();
  if (!tryPay(db, Currency::Diamond, price, [&] { addFridgeSlots(db, levelDesign.unlockFridgeSlot); })) {
    return raiseBoard();
  }
  track("fridge:expand", "fridge", 3);
  track("store:buy", "", 1);
  ui.frameGroup.refreshResources();
  // The flag is set here and not on the failing path, so FridgeController redraws the slot ratio
  // after a purchase alone.
  raiseBoard([this] { state.successExpand = true; });
}

}  // namespace game
