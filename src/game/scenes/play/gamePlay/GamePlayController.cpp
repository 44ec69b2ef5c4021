/*
 * Ties one play day to the life of its scene. createScene builds the day, which the other methods
 * then rely on, the end of the booster dialog starts it, and exitScene ends it. Dialog events are
 * handed on to the day, which acts on the player's answers.
 */
#include "game/scenes/play/gamePlay/GamePlayController.h"

#include "device/Device.h"
#include "game/scenes/SceneParams.h"
#include "game/scenes/play/gamePlay/Interruptions.h"
#include "game/ui/Ui.h"

namespace game {

void GamePlayController::createScene() {
  backKeyDelay = 50ms;
  const auto* given = params<GamePlayParams>();
  day_.emplace(*this, game, given ? given->helper : std::nullopt);
  game.device.system.events.connect(*day_, [this](device::SystemEvent event) {
    // With another scene in front, a suspend opens no pause dialog.
    if (event == device::SystemEvent::ApplicationSuspend && isInFront()) pauseDayWithDialog(*day_);
  });
}

void GamePlayController::willEnterScene() {
  ui.doors.openDoor();
}

void GamePlayController::enterScene() {
  ui.audio.playMusic(GAME_SOUND, BGM2_CHANNEL);
  ui.frameGroup.hideFrameGroup();
  ui.inputBlocker.enableTouch();
  // The end of this dialog calls startDay, so it is shown only while the day has not started.
  if (!day_->state.isGameStarted) scenes.showOverlay(scene::inGameBoosterController);
  scenes.purgeScene(scene::endOfDayController);
  scenes.purgeScene(scene::fridgeController);
}

void GamePlayController::exitScene() {
  ui.particles.service.clearAll();
  ui.audio.stop(BGM2_CHANNEL, 500ms);
  ui.inputBlocker.enableTouch();
  day_->end();
}

void GamePlayController::overlayBegan(const std::string&) {
  onDialogBegan(*day_);
}

void GamePlayController::overlayEnded(const std::string& dialog) {
  onDialogEnded(*day_, dialog);
}

void GamePlayController::onBackKey() {
  // Before the start there is no running day to pause, so the key does nothing.
  if (day_->state.isGameStarted) pauseDayWithDialog(*day_);
}

}  // namespace game
