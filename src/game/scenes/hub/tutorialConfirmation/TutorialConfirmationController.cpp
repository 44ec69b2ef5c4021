/*
 * Puts the question on a board that slides in, and on either answer slides it out, stores the
 * choice in the shared state and only then hides the dialog.
 */
#include "game/scenes/hub/tutorialConfirmation/TutorialConfirmationController.h"

#include "game/i18n/I18n.h"
#include "game/scenes/SceneState.h"
#include "game/scenes/hub/HubParams.h"
#include "game/ui/Controls.h"
#include "game/ui/Ui.h"

namespace game {

void TutorialConfirmationController::createScene() {
  announce();
  ui.frameGroup.hideFrameGroup();

  const ImageSheet gameUi = stage().assets.sheet(kGameUiSheet);
  const ImageSheet pictures = stage().assets.sheet("game/game_ui_2");
  addDimLayer(*this, 0.39);
  auto& group = add<Group>().at(screen.center());
  auto& cancelBtn = addCloseButton(group, group.add<Image>(gameUi["big_box"])).named("cancelBtn");
  addBoardTitle(group, i18n("entertutconfirm"), 230, 22).at(0, -80);
  group.add<Image>(pictures["tutorial_board"]);
  group.add<Image>(pictures["tutorial_info"]).at(45, 0);
  auto& enterBtn = addButton(group, gameUi, "btn_on", "btn_off", i18n("enter")).at(0, 80).named("enterBtn");

  const auto* given = params<TutorialConfirmationParams>();
  // Without params the cancel button shows; it is hidden only when they say that this is the first
  // time.
  cancelBtn.isVisible = !(given && given->isFirstTime);

  const auto leave = [this, &group](bool enters) {
    slideOut(group, [this, enters] {
      // Written before hide(), so that whatever runs as the dialog hides already finds the answer.
      state.enterTut = enters;
      hide();
    });
  };
  answerWith(cancelBtn, [leave] { leave(false); });
  answerWith(enterBtn, [leave] { leave(true); });
  slideIn(group);
}

}  // namespace game
