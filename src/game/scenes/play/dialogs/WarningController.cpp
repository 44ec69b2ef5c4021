/*
 * Warns about low ingredients and offers up to three ways on: the gacha, the fridge or playing
 * anyway. createScene builds the board hidden, enterScene slides it in, and each choice sets its
 * own flag in state before hiding. Closing or the back key sets no flag.
 */
#include "game/scenes/play/dialogs/WarningController.h"

#include "engine/Stage.h"
#include "game/i18n/I18n.h"
#include "game/scenes/SceneParams.h"
#include "game/scenes/play/dialogs/Board.h"
#include "game/ui/Bounce.h"
#include "game/ui/Ui.h"

namespace game {
namespace {

/// A wobbling picture over its label; both take the tap.
Group& addShortcut(Group& board, Frame picture, std::string label) {
  auto& shortcut = board.add<Group>();
  setJellyBounce(shortcut.add<Button>(std::move(picture)).scaled(1.2));
  addText(shortcut, std::move(label), primary(15, kInk).fitted(100)).at(0, 44);
  return shortcut;
}

Group& addLink(Group& board, std::string label) {
  auto& link = board.add<Group>();
  auto& text = addText(link, std::move(label), primary(14, kInk).fitted(200));
  addUnderline(text, Color::gray(0.5f));
  // The tap area is wider than the word: a text 80 wide gets one of 110 by 30.
  link.addHitArea({text.width() + 30, 30});
  return link;
}

}  // namespace

void WarningController::createScene() {
  announce();
  // Without params the day counts as playable; only noIngredient takes the way on away.
  const bool canPlay = !params<WarningParams>() || !params<WarningParams>()->noIngredient;
  addDimLayer(*this, 0.59);
  group_ = addBoard(*this, "big_box").hidden();
  addBoardTitle(*group_, i18n("lowingredient"), 210).at(0, -76);
  answerWith(addCloseBtn(*group_), [this] { dismiss(); });

  engine::Assets& assets = stage().assets;
  // The shortcuts sit higher when the continue link needs room beneath them.
  const double row = canPlay ? -10 : 4;
  auto& gachaBtn = addShortcut(*group_, assets.sheet("mainMenu/mainMenu_buttons")["btn_gacha"], i18n("gogacha"));
  auto& fridgeBtn = addShortcut(*group_, assets.sheet("store/store_ui")["btn_fridge"], i18n("managefridge"));
  offer(gachaBtn.at(-55, row).named("gachaBtn"), &SceneState::goGacha);
  offer(fridgeBtn.at(55, row).named("fridgeBtn"), &SceneState::goFridge);
  if (canPlay) offer(addLink(*group_, i18n("continue")).at(0, 78).named("continueBtn"), &SceneState::continueGame);
  ui.frameGroup.hideFrameGroup();
}

void WarningController::enterScene() {
  group_->isVisible = true;
  slideIn(*group_);
}

void WarningController::onBackKey() {
  answer([this] { dismiss(); });
}

// The flag is passed as a pointer to member, so one handler serves each choice.
void WarningController::offer(DisplayObject& control, bool SceneState::*choice) {
  answerWith(control, [this, choice] {
    state.*choice = true;
    hide();
  });
}

void WarningController::dismiss() {
  slideOut(*group_, [this] {
    // The dialog is hidden only once the slide is over. The frame that createScene put away comes
    // back here alone, so a choice leaves it hidden.
    hide();
    ui.frameGroup.showFrameGroup(true, true);
  });
}

}  // namespace game
