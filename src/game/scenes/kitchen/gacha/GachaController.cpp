/*
 * Runs a draw from the tap on a bag to the prize's reveal, with the tutorial's steps around it.
 * onBagTap() checks the fridge and the player's means, startDraw() plays the insert and the twist,
 * finishDraw() rolls and settles, and showReward() presents the result; from the insert on, the
 * steps are chained by animation callbacks. isBusy_ is set when a draw starts and blocks the bags
 * and the back key until the draw is given up or the reveal releases it.
 */
#include "game/scenes/kitchen/gacha/GachaController.h"

#include "game/config/Config.h"
#include "game/db/DbManager.h"
#include "game/i18n/I18n.h"
#include "game/online/FacebookHelper.h"
#include "game/online/NotificationHelper.h"
#include "game/rules/GameClock.h"
#include "game/rules/IngredientHelper.h"
#include "game/scenes/SceneParams.h"
#include "game/scenes/kitchen/gacha/GachaReveal.h"
#include "game/scenes/kitchen/gacha/GachaView.h"
#include "game/ui/Ui.h"

namespace game {

void GachaController::createScene() {
  view_ = add<GachaView>(i18n, game.random, state.hasDailyGacha);
  view_->gacha->physics.start();
  view_->diamondBagLanded.connect(*this, [this] { teachDrawing(); });
  view_->diamondBtn->onTap([this] { onBagTap(*view_->diamondBtn, Draw::Premium); });
  // The kind of draw is chosen at the tap, not when the screen is built, as hasDailyGacha turns
  // false once the free draw is settled.
  view_->palPointBtn->onTap([this] { onBagTap(*view_->palPointBtn, state.hasDailyGacha ? Draw::Free : Draw::Normal); });
  view_->closeBtn->onTap([this] { onBackKey(); });
}

void GachaController::willEnterScene() {
  VisitedScreen::willEnterScene();
  ui.frameGroup.hideStaminaBar();
}

void GachaController::enterScene() {
  view_->gacha->physics.start();
  view_->movingBg->start();
  ui.frameGroup.showFrameGroup(false, true);
  for (const auto stale : {scene::fridgeController, scene::senseiController, scene::storeController}) {
    scenes.purgeScene(stale);
  }
}

void GachaController::exitScene() {
  view_->gacha->physics.pause();
  view_->movingBg->stop();
}

void GachaController::onBackKey() {
  // A player who came here from a later step, which points elsewhere, must still be able to leave: once past the
  // store, the tutorial has nothing more to teach here.
  const bool mayLeave = ui.tutorial.isActive(*view_->closeBtn) || ui.tutorial.isPast(TutorialScreen::store);
  if (isBusy_ || !mayLeave) return;
  ui.tutorial.hideSensei();
  goBack(engine::Effect::crossFade, 200ms);
}

void GachaController::onBagTap(const DisplayObject& bag, Draw draw) {
  if (isBusy_ || !ui.tutorial.isActive(bag)) return;
  ui.tutorial.destroyLayer();
  ui.tutorial.hideSensei();
  // The fridge is checked before the price, and for free draws too: an overfull fridge stops a
  // draw of any kind.
  if (const int excess = getFridgeExcess(db); excess > 0) {
    dropTutorial();
    return scenes.showOverlay(scene::expandFridgeController, {.params = ExpandFridgeParams{excess}});
  }

  ui.frameGroup.showFrameGroup(false, false);
  if (canAffordDraw(db, game.config.levelDesign, draw)) return startDraw(draw);
  dropTutorial();
  if (draw == Draw::Premium) return offerDiamonds();
  ui.toasts.showToast(i18n("notenoughpalpoint"));
}

void GachaController::startDraw(Draw draw) {
  isBusy_ = true;
  if (draw == Draw::Free) {
    // The free draw counts as taken before its result is known, so the former time is kept here
    // for giveUpDraw() to restore.
    formerFreeDraw_ = db.dbSettings.lastFreeGachaDateTime;
    db.set(&DbSettings::lastFreeGachaDateTime, game.clock.getTime());
  } else {
    view_->hideCloseBtn();
  }
  const auto twist = [this, draw] { view_->gacha->twistGachaAnimation([this, draw] { finishDraw(draw); }); };
  draw == Draw::Premium ? view_->animateInsertDiamond(twist) : view_->animateInsertCoin(twist);
}

void GachaController::finishDraw(Draw draw) {
  const auto result = rollGachaLocally(db, game.random, draw);
  // Without a result settleDraw() is not reached; if either step fails, the draw is given up and
  // no prize is shown.
  if (!result || !settleDraw(db, game.itemTrainer, game.config.levelDesign, draw, *result, game.clock.getTime())) {
    return giveUpDraw(draw);
  }
  report(draw, *result);
  ui.frameGroup.refreshResources();
  // Cleared only after settling, so a free draw that failed leaves the next tap on the bag free
  // again.
  if (draw == Draw::Free) {
    state.hasDailyGacha = false;
    view_->hideDailyGacha();
  }
  // The lambda holds its own copy of the result, since the local one is gone by the time the
  // capsule has dropped.
  view_->gacha->dropCapsule([this, result] { showReward(*result); });
}

void GachaController::giveUpDraw(Draw draw) {
  if (draw == Draw::Free) db.set(&DbSettings::lastFreeGachaDateTime, formerFreeDraw_);
  isBusy_ = false;
  showControls();
  dropTutorial();
  ui.toasts.showToast(i18n("pleasetryagain"));
}

void GachaController::report(Draw draw, const GachaResult& result) {
  track(draw == Draw::Premium ? "gacha:premium" : "gacha:normal", result.isIngredient ? "isIngredient" : "isSushi");
  // An ingredient needs no training, so the notification and the Facebook submission concern
  // dishes alone.
  if (result.isIngredient) return;
  const ItemRecord& dish = result.data;
  game.notifications.registerTrainingItem(dish.itemId, i18n("itemisready", displayNameOf(result)), dish.waitingTime);
  if (draw == Draw::Premium) game.facebook.submitLearnedSushi(dish.name, dish.imgName);
}

void GachaController::showReward(const GachaResult& result) {
  // The japan edition always speaks Japanese; a world player who has chosen it gets the same lettering.
  const bool inJapanese = i18n.language() == "ja";
  auto& reveal = add<GachaReveal>(ui.particles, result,
                                  GachaReveal::Captions{inJapanese ? "congratulation_japan" : "congratulation",
                                                        i18n("youget"), displayNameOf(result)});
  reveal.dismissed.connect(*this, [this] { showControls(); });
  // In the tutorial the next step has to speak before the bag may be tapped again.
  reveal.stowed.connect(*this, [this] { isBusy_ = !ui.tutorial.isPast(TutorialScreen::capsuleMachine); });
  reveal.gone.connect(*this, [this] { teachPalPoints(); });
}

void GachaController::showControls() {
  view_->showCloseBtn();
  // This runs from callbacks, when another screen may be the current one; the HUD is then left as
  // that screen has it.
  if (scenes.current() == this) ui.frameGroup.showFrameGroup(false, true);
}

std::string GachaController::displayNameOf(const GachaResult& result) const {
  if (result.isIngredient) return i18n(result.ingredientData.refName);
  return i18n.displayName(result.data.itemId, result.data.name);
}

void GachaController::teachDrawing() {
  // Both conditions mirror those of onBagTap(), so the tutorial does not point at a bag whose tap
  // would be turned down.
  if (getFridgeExcess(db) > 0 || !canAffordDraw(db, game.config.levelDesign, Draw::Premium)) return dropTutorial();
  ui.tutorial.expose(view_->diamondBtn);
  ui.tutorial.offer(TutorialCue::bagLanded, *this);
}

void GachaController::teachPalPoints() {
  if (ui.tutorial.isPast(TutorialScreen::capsuleMachine)) return;
  // In the tutorial the stowed handler leaves isBusy_ set, so this is where the bags become usable
  // again.
  isBusy_ = false;
  ui.tutorial.offer(TutorialCue::prizeGone, *this);
}

/// A tutorial that waits for a draw which cannot be made would hold the player here for good.
void GachaController::dropTutorial() {
  if (ui.tutorial.isPast(TutorialScreen::capsuleMachine)) return;
  ui.tutorial.resetTutorial(false);
  ui.tutorial.destroyLayer();
  ui.tutorial.hideSensei();
}

}  // namespace game
