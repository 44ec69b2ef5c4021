/*
 * Shows how a day ended and leads on from it. A cleared day goes through the medal and the
 * level-up, each starting the next step when it is done, and ends in showDayResult; a failed day
 * goes there directly. The result is committed only in onNextTap, which the home button uses too,
 * so trying again leaves it uncommitted.
 */
#include "game/scenes/play/endOfDay/EndOfDayController.h"

#include <algorithm>
#include <utility>

#include "engine/base/Random.h"
#include "game/config/Config.h"
#include "game/db/DbManager.h"
#include "game/db/Ledger.h"
#include "game/i18n/I18n.h"
#include "game/online/AdHelper.h"
#include "game/online/RatingHelper.h"
#include "game/rules/IngredientHelper.h"
#include "game/rules/Scoring.h"
#include "game/scenes/SceneParams.h"
#include "game/scenes/SceneState.h"
#include "game/scenes/play/endOfDay/Celebrations.h"
#include "game/scenes/play/endOfDay/EndOfDayModel.h"
#include "game/ui/Ui.h"

namespace game {
namespace {

constexpr int kTipCount = 8;
constexpr int kLevelUpDiamonds = 1;

}  // namespace

void EndOfDayController::createScene() {
  // The scene has to be opened with a DayResult; there is no fallback.
  result_ = *params<DayResult>();
  ui.tutorial.saveCompletedTutorials();
  const std::string tip = i18n("tip" + std::to_string(game.random.between(1, kTipCount)));
  view_ = add<EndOfDayView>(i18n, ui.audio, result_.isBossSuccess, tip);
  // The view must exist by now, since a failed day draws on it at once.
  isCleared() ? celebrate() : showDayResult();
  game.adverts.showFullscreenAd(AdOrder::Chartboost);
  track(result_.isBossSuccess ? "endOfDay:success" : "endOfDay:failed", result_.region.regionId, 1);
}

void EndOfDayController::willEnterScene() {
  ui.doors.openDoor();
}

void EndOfDayController::enterScene() {
  ui.frameGroup.hideFrameGroup();
  scenes.purgeScene(scene::gamePlayController);
  scenes.purgeScene(scene::senseiController);
}

void EndOfDayController::celebrate() {
  // Settled before any animation, because showLevelUp, the diamond display and the commit all read
  // it later.
  levelUpReward_ = isUserUpLevel(db, result_.totalXp).has_value();
  if (const auto medal = checkTreasure(db, game.tables, result_.treasureParams, game.treasureLog)) {
    constexpr const char* kNames[] = {"medalBronze", "medalSilver", "medalGold"};
    // The level-up waits for the medal to finish, so the two do not overlap. The clamp matches the
    // one in animateMedal, which keeps name and picture together.
    animateMedal(*this, *medal, i18n(kNames[std::clamp(*medal, 1, 3) - 1]), [this] { showLevelUp(); });
  } else {
    showLevelUp();
  }
  askForRating();
}

void EndOfDayController::showLevelUp() {
  if (!levelUpReward_) return showDayResult();
  animateLevelUp(*this, i18n.language() == "ja", [this] { showDayResult(); });
}

void EndOfDayController::showDayResult() {
  const double score = result_.totalXp;
  const RegionRecord& region = result_.region;
  view_->animateGameState(isCleared() ? "levelcleared" : "failed");
  view_->animateScore(score, region.currentMax);
  view_->animateCoin(result_.dailyEarning);
  if (!isCleared()) {
    view_->renderHomeBtn().onTap([this] { onNextTap(); });
    view_->renderTryAgainBtn().onTap([this] { onTryAgainTap(); });
    return;
  }
  view_->animateStars(calculateTotalStars(score, region.target));
  // The stamp needs a score above the target that at least equals currentMax. With a target of 100
  // and a maximum of 150, a score of 150 earns it and 140 does not.
  if (score > region.target && score >= region.currentMax) view_->animateStamp();
  if (levelUpReward_) view_->animateDiamondReward();
  view_->renderNextBtn().onTap([this] { onNextTap(); });
}

void EndOfDayController::askForRating() {
  const int reward = game.config.levelDesign.ratingDiamondReward;
  game.rating.rateThis(i18n("rate5starsfordiamonds", reward), *this, [this, reward](RatingAnswer answer) {
    // Any other answer earns nothing.
    if (answer == RatingAnswer::LoveIt) earn(db, Currency::Diamond, reward);
  });
}

void EndOfDayController::onNextTap() {
  // A second tap before the scene changes would commit the day twice.
  if (std::exchange(isCommitted_, true)) return;
  commitDayResult(db, game.config.levelDesign, result_, levelUpReward_ ? kLevelUpDiamonds : 0);
  scenes.gotoScene(scene::mainMenuController);
}

void EndOfDayController::onTryAgainTap() {
  // Stamina is checked before ingredients, and having exactly the amount needed is enough.
  if (state.selectedSubRegion.value_or(result_.region).stamina > db.getTotalStamina()) {
    return scenes.showOverlay(scene::refillStaminaController);
  }
  const IngredientStatus stock = getLowIngredients(db);
  if (stock == IngredientStatus::EnoughIngredient) return playAgain();
  // Low stock still lets the player go on from the warning; with none at all, the dialog leaves
  // out its continue link.
  scenes.showOverlay(scene::warningController, {.params = WarningParams{stock == IngredientStatus::NoIngredient}});
}

void EndOfDayController::playAgain() {
  // Purged first, so that the day does not start in the scene that was just played.
  scenes.purgeScene(scene::gamePlayController);
  scenes.gotoScene(scene::gamePlayController);
}

void EndOfDayController::overlayEnded(const std::string& dialog) {
  state.overlayName.clear();
  // Only the warning leaves a choice to act on. It sets the flag of the control that was tapped,
  // and closing it sets none, so the player stays on the result.
  if (dialog != scene::warningController) return;
  const engine::SceneOptions crossFade{.effect = engine::Effect::crossFade, .time = 200ms};
  if (take(state.goGacha)) scenes.gotoScene(scene::gachaController, crossFade);
  if (take(state.goFridge)) scenes.gotoScene(scene::fridgeController, crossFade);
  if (take(state.continueGame)) playAgain();
}

}  // namespace game
