/*
 * Tells the player that diamonds are short. Every answer, the back key included, goes through
 * leave(), which slides the board out first and then runs the follow-up: the shop's overlay or the
 * way back.
 */
#include "game/scenes/kitchen/diamonds/GetDiamondController.h"

#include "game/i18n/I18n.h"
#include "game/ui/Controls.h"
#include "game/ui/Ui.h"

namespace game {

void GetDiamondController::createScene() {
  announce();
  const ImageSheet gameUi = stage().assets.sheet(kGameUiSheet);
  addDimLayer(*this, 0.59);
  auto& board = add<Group>().at(screen.center());
  boardGroup_ = board;
  const auto& box = board.add<Image>(gameUi["pause_box"]).scaled(1.1);
  board.add<Image>(gameUi["diamond"]).scaled(1.7).at(0, -54);
  addText(board, i18n("outofdiamond"), primary(14, kInk).wrapped(156, 64)).at(0, 2);
  auto& okBtn = addButton(board, gameUi, "btn_square_short_on", "btn_square_short_off", i18n("ok")).at(0, 58);

  answerWith(okBtn.named("okBtn"), [this] { leave([this] { scenes.showOverlay(scene::iapController); }); });
  answerWith(addCloseButton(board, box), [this] { decline(); });
}

void GetDiamondController::enterScene() {
  ui.audio.play(WHOOSH_SOUND);
  slideIn(*boardGroup_);
}

void GetDiamondController::decline() {
  // No effect is needed, as the board has already slid out of sight.
  leave([this] { goBack(engine::Effect::none); });
}

void GetDiamondController::leave(std::function<void()> then) {
  // The follow-up is moved into the callback because it runs after this method has returned.
  slideOut(*boardGroup_, [this, then = std::move(then)] {
    ui.audio.play(WHOOSH_SOUND);
    then();
  });
}

}  // namespace game
