/*
 * Shows the coming level and the cost it was given, and asks for a yes. It neither pays nor writes
 * a level: a yes only raises a flag in the shared scene state, and the store does the rest once
 * the overlay has ended.
 */
#include "game/scenes/kitchen/store/LevelUpSushiController.h"

#include "game/i18n/I18n.h"
#include "game/rules/Format.h"
#include "game/scenes/SceneState.h"
#include "game/ui/Controls.h"

namespace game {

void LevelUpSushiController::createScene() {
  announce();
  const auto& [sushi, levelUpCost] = *params<LevelUpSushiParams>();
  const ImageSheet gameUi = stage().assets.sheet(kGameUiSheet);
  addDimLayer(*this, 0.59);
  auto& board = add<Group>().at(screen.center());
  const auto& box = board.add<Image>(gameUi["big_box"]);
  addBoardTitle(board, i18n("levelup"), 220).at(0, -80);
  addDishPicture(board, sushi.imgName).at(-64, -8);
  addText(board, i18n("upgrade"), primary(18, kInk).fitted(120)).at(76, -38);
  addText(board, i18n("to"), primary(14, kInk).fitted(120)).at(76, -13);
  addText(board, i18n("leveln", sushi.curLevel + 1), primary(24, TITLECOLOR).fitted(120)).at(76, 15);
  auto& levelUpBtn = addButton(board, gameUi, "btn_on", "btn_off", "G$" + format_num(levelUpCost));
  setJellyBounce(levelUpBtn.scaled(1.5).at(0, 74).named("levelUpBtn"));

  answerWith(levelUpBtn, [this] {
    // Set before hiding, as the store looks at it when the overlay ends. The close button leaves
    // it alone, so that ending changes nothing.
    state.upgrade = true;
    hide();
  });
  answerWith(addCloseButton(board, box), [this] { hide(); });
}

}  // namespace game
