/*
 * Stops a running day for a dialog or a message, and carries on according to the answer. Pausing
 * sets a flag in the day's state and halts its timers. Dialogs leave their answers in the shared
 * SceneState, and onDialogEnded picks the handler by the dialog's name. That handler decides
 * whether the day resumes, closes or stays paused.
 */
#include "game/scenes/play/gamePlay/Interruptions.h"

#include "engine/scene/SceneManager.h"
#include "game/config/Config.h"
#include "game/db/Ledger.h"
#include "game/i18n/I18n.h"
#include "game/rules/Format.h"
#include "game/scenes/SceneNames.h"
#include "game/scenes/SceneState.h"
#include "game/scenes/play/dialogs/ContinueController.h"
#include "game/scenes/play/gamePlay/Bosses.h"
#include "game/scenes/play/gamePlay/GamePlayModel.h"
#include "game/scenes/play/gamePlay/Shop.h"
#include "game/scenes/play/gamePlay/TutorialDay.h"
#include "game/ui/Ui.h"

namespace game {
namespace {

void onPauseEnded(PlayDay& day, SceneState& answer) {
  if (take(answer.resumeGame)) resumeDay(day);
  if (!take(answer.endGame)) return;
  if (day.state.isTutMode) abandonTutorial(day);
  day.track("gamePause:home", 1);
  day.game.scenes.gotoScene(scene::mainMenuController);
}

bool payForContinue(Services& game) {
  // The price is fixed before the payment, so raising the count in the callback does not alter
  // what this continue costs.
  const int price = getContinueDiamondCost(game.db, game.tables);
  return tryPay(game.db, Currency::Diamond, price, [&] { increaseContinueCount(game.db); });
}

void giveUp(PlayDay& day) {
  // Below the target, closingOf keeps answering OfferContinue until this flag is set, so it has to
  // come before checkEndOfDay.
  day.state.giveUp = true;
  if (day.state.boss) day.state.boss->leaveAngrily();
  checkEndOfDay(day);
}

void onContinueEnded(PlayDay& day, SceneState& answer) {
  if (take(answer.quitPlay)) return giveUp(day);
  if (!take(answer.continuePlay)) return;
  // A payment that fails is treated like a refusal, so the day does not stay paused without a
  // dialog.
  if (!payForContinue(day.game)) return giveUp(day);
  resumeDay(day);
  // With a boss present the fight goes on, otherwise the shop does.
  day.state.boss ? continueBoss(day) : continueDay(day);
}

void onRefillEnded(PlayDay& day, SceneState& answer) {
  // Kept in a variable because the answer is needed twice: for the refill here and for resuming
  // below. If the dialog ends with neither answer, the day stays paused.
  const bool isPaid = take(answer.refill);
  if (isPaid) {
    const int portions = day.game.config.levelDesign.refillIngredientQuantity;
    day.table.refillIngredient(*day.state.selectedIngredientContainer, portions);
    day.track("gamePlay:refill", portions);
  }
  if (take(answer.notRefill) || isPaid) resumeDay(day);
}

void onChallengeEnded(PlayDay& day, SceneState& answer) {
  // Lacking diamonds is not a refusal: the day stays paused and the special boss is not given up
  // yet.
  if (take(answer.notEnoughDiamond)) return;
  if (!take(answer.challenge)) return checkEndOfDay(day);
  // The day runs again before the boss is spawned, as the spawn sets a timer for the warning.
  resumeDay(day);
  startSpecialBoss(day);
  day.track("gamePlay:fightSpecialBoss", 1);
}

// Price and speed boosters build on the current value: two speed boosters of 0.5 bring a factor of
// 1 down to 0.25.
void applyBooster(PlayDay& day, const Booster& booster) {
  DayState& state = day.state;
  switch (booster.effect) {
    case BoosterEffect::DoubleMoney: state.prices.extraSushiPrice += booster.value; break;
    case BoosterEffect::ExtraTime: addOperationTime(day, static_cast<int>(booster.value)); break;
    case BoosterEffect::ConfirmMeetBoss: state.confirmFightSpecialBoss = true; break;
    case BoosterEffect::VeryFastCustomer:
      state.speedReduce *= booster.value;
      // Guests carry their own copy of the factor, so those already in the shop have to be updated
      // one by one.
      for (const auto& customer : state.friendsHolder) customer->speedReduce = state.speedReduce;
      break;
  }
}

void onBoosterEnded(PlayDay& day, SceneState& answer) {
  if (take(answer.notEnoughDiamond)) return;
  // Closing the dialog without a booster still starts the day. Only the answer about missing
  // diamonds above holds the start back.
  if (const auto booster = take(answer.useBooster)) applyBooster(day, *booster);
  startDay(day);
  const double target = day.state.subRegion.target;
  day.view.showSlidingText(day.game.i18n("scorenpoints", format_num(target)),
                           [&day, target] { day.view.showSlidingText(day.game.i18n("serve", target)); });
}

}  // namespace

// isPaused is a flag and not a count, so a single resumeDay clears it however often the day was
// paused.
void pauseDay(PlayDay& day) {
  day.state.isPaused = true;
  day.timers.pauseAll();
}

void resumeDay(PlayDay& day) {
  day.state.isPaused = false;
  day.timers.resumeAll();
}

void pauseDayWithDialog(PlayDay& day) {
  // Keeps the pause dialog from opening over another interruption, whose answer is still awaited.
  if (day.state.isPaused) return;
  pauseDay(day);
  day.game.scenes.showOverlay(scene::gamePauseController, {.isModal = true});
}

void onPauseTap(PlayDay& day) {
  pauseDayWithDialog(day);
  day.track("gamePlay:pause", 1);
}

// Stops the day first and then shows the message, which is given the next step as its callback.
// That step finds the day still paused and has to resume or close it.
void interruptWith(PlayDay& day, std::string_view message, std::function<void()> then) {
  day.table.setCancelDrag(true);
  pauseDay(day);
  day.view.showSlidingText(message, day.guard(std::move(then)));
}

void offerContinue(PlayDay& day, std::string_view reason) {
  interruptWith(day, reason, [&day] { day.game.scenes.showOverlay(scene::continueController); });
}

void offerRefill(PlayDay& day, IngredientContainer& container) {
  // Its answer would start a day again that something else has stopped.
  if (day.state.isPaused) return;
  // onRefillEnded fills this container when the answer comes, so it must be set before the dialog
  // opens.
  day.state.selectedIngredientContainer = container;
  day.table.setCancelDrag(true);
  pauseDay(day);
  // The day's timers have just been paused, so the short delay goes through whileStopped.
  day.whileStopped(100ms, [&day] { day.game.scenes.showOverlay(scene::refillIngredientsController); });
}

void setBonusTime(PlayDay& day, bool isBonusTime) {
  day.state.isBonusTime = isBonusTime;
  InputBlocker& blocker = day.game.ui.inputBlocker;
  isBonusTime ? blocker.disableTouch() : blocker.enableTouch();
}

// A dialog needs touch even when bonus time has blocked it, and a touch begun in the shop must not
// carry over into it.
void onDialogBegan(PlayDay& day) {
  day.view.stage().input.cancelTouch();
  day.game.ui.inputBlocker.enableTouch();
}

void onDialogEnded(PlayDay& day, std::string_view name) {
  SceneState& answer = day.game.state;
  answer.overlayName.clear();
  day.table.setCancelDrag(false);
  // Opening the dialog enabled touch, so the block is put back here if bonus time still lasts. It
  // precedes the handlers, which may change that state again.
  setBonusTime(day, day.state.isBonusTime);

  if (name == scene::gamePauseController) onPauseEnded(day, answer);
  if (name == scene::continueController) onContinueEnded(day, answer);
  if (name == scene::refillIngredientsController) onRefillEnded(day, answer);
  if (name == scene::confirmFightSpecialBossController) onChallengeEnded(day, answer);
  if (name == scene::inGameBoosterController) onBoosterEnded(day, answer);
  if (name == scene::iapController) day.game.ui.frameGroup.hideFrameGroup();
  // Comes after the handlers, since an answer such as a paid continue may have changed the
  // balance.
  day.refreshBank();
}

}  // namespace game
