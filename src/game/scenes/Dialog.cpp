/*
 * Supplies the moves that dialogs share. A board slides to and from a point one screen height
 * above its place, and the shield laid here is what `answer` keeps as its sign that the dialog is
 * answered.
 */
#include "game/scenes/Dialog.h"

#include "game/scenes/SceneState.h"

namespace game {

void Dialog::announce() const {
  state.overlayName = scene::shortName(name);
}

void Dialog::hide(engine::Effect effect, engine::Millis time) const {
  scenes.hideOverlay(effect, time);
}

void Dialog::slideIn(engine::DisplayObject& board) const {
  // The board must already stand at its resting place, because the tween ends where it is now.
  board.tweenFrom({.y = board.y - screen.height, .ease = engine::Ease::outBack});
}

void Dialog::slideOut(engine::DisplayObject& board, std::function<void()> then) const {
  board.tweenTo({.y = board.y - screen.height, .ease = engine::Ease::inBack, .onComplete = std::move(then)});
}

engine::DisplayObject& Dialog::addShield() {
  auto& shield = addHitArea(screen.visibleSize(), screen.center());
  shield.swallowInput();
  return shield;
}

}  // namespace game
