/*
 * Uses the scene name saved in the shared state to choose between reopening that overlay with its
 * saved params and simply hiding.
 */
#include "game/scenes/kitchen/diamonds/DiamondDialog.h"

#include "game/config/Constants.h"
#include "game/scenes/SceneState.h"

namespace game {

void DiamondDialog::goBack(engine::Effect hidingEffect) const {
  if (!state.iapReturnScene.starts_with(OVERLAYCONTROLLER)) return hide(hidingEffect);
  scenes.showOverlay(state.iapReturnScene,
                     {.effect = engine::Effect::crossFade, .time = 400ms, .params = state.iapReturnParams});
}

}  // namespace game
