/*
 * Lets the player resume the day or leave for the title. Each way sets one flag in state and hides
 * the dialog, and the back key does the same as the resume button.
 */
#include "game/scenes/play/dialogs/GamePauseController.h"

#include "engine/Stage.h"
#include "game/i18n/I18n.h"
#include "game/scenes/SceneState.h"
#include "game/scenes/play/dialogs/Board.h"

namespace game {

void GamePauseController::createScene() {
  announce();
  backKeyDelay = 10ms;
  const ImageSheet gameUi = stage().assets.sheet(kGameUiSheet);
  addDimLayer(*this, 0.5);
  auto& board = addBoard(*this, "pause_box");

  // The text ends at x 0 and the icon starts at 6. Anchoring the group on its children centres the
  // pair as a whole, however wide the translated word is.
  auto& heading = board.add<Group>().anchoredOnChildren().at(0, -54);
  addText(heading, i18n("pause"), primary(17, kInk).fitted(90)).anchored(anchor::right);
  heading.add<Image>(gameUi["pause_icon"]).anchored(anchor::left).at(6, 0);

  auto& resumeBtn = addButton(board, gameUi, "btn_resume", "btn_resume_click", i18n("resume"));
  auto& homeBtn = addButton(board, gameUi, "btn_title", "btn_title_click", i18n("title"));
  answerWith(resumeBtn.at(0, -10).named("resumeBtn"), [this] { resume(); });
  answerWith(homeBtn.at(0, 44).named("homeBtn"), [this] {
    state.endGame = true;
    hide();
  });
}

void GamePauseController::onBackKey() {
  answer([this] { resume(); });
}

void GamePauseController::resume() {
  state.resumeGame = true;
  hide();
}

}  // namespace game
