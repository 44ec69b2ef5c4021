/*
 * Leads the player from a tap on a country to the start of a day in one of its stages. A country
 * tap shows its stages or the ticket dialog; a stage tap notes `chosenStage_` and then checks the
 * supplies before helpers are offered. `startStage` uses that noted stage, so one has to be chosen
 * before it is called. The helpers fetched from the backend are kept in `helperCache_` and serve
 * later choices too.
 */
#include "game/scenes/hub/mainMenu/StageChoice.h"

#include <algorithm>

#include "engine/Stage.h"
#include "engine/scene/SceneManager.h"
#include "game/config/Config.h"
#include "game/db/DbManager.h"
#include "game/db/Queries.h"
#include "game/online/ParseHelper.h"
#include "game/rules/GameClock.h"
#include "game/rules/IngredientHelper.h"
#include "game/scenes/SceneNames.h"
#include "game/scenes/SceneState.h"
#include "game/scenes/hub/mainMenu/HubAccount.h"
#include "game/scenes/hub/mainMenu/MainMenuView.h"
#include "game/ui/Ui.h"

namespace game {
namespace {

/// The built-in helpers only fill the places that real players leave free.
std::vector<HelperRecord> preferRealHelpers(std::vector<HelperRecord> helpers, int helperWindow) {
  // With a window of 3, three real players push out all built-in helpers; with two, the list stays
  // as it came. It is not cut down to the window either way.
  if (std::ranges::count(helpers, false, &HelperRecord::fakeHelper) >= helperWindow) {
    std::erase_if(helpers, [](const HelperRecord& helper) { return helper.fakeHelper; });
  }
  return helpers;
}

}  // namespace

StageChoice::StageChoice(Services& game, MainMenuView& view, HubAccount& account)
    : game_(game), view_(view), account_(account) {
  view.countryOnTap.connect(scope_, [this](const CountryButton& button) { onCountryTap(button); });
  view.subRegionOnTap.connect(scope_, [this](const LocationButton& button) { onStageTap(button); });
  view.backBtnOnTap.connect(scope_, [this](const DisplayObject& button) {
    // The tutorial is asked here and not in `goBack`, which goes back whatever the tutorial shows.
    if (game_.ui.tutorial.isActive(button)) goBack();
  });
}

void StageChoice::onCountryTap(const CountryButton& button) {
  Tutorial& tutorial = game_.ui.tutorial;
  // While the tutorial points at something else, the tap is ignored and the tutorial stays as it
  // is.
  if (!tutorial.isActive(button)) return;
  tutorial.targetTouched();
  game_.ui.audio.play(WHOOSH_SOUND);
  tutorial.hideSensei();
  tutorial.destroyLayer();

  // Read anew, because the button keeps the region as it was when the list was rendered, and the
  // country may have been unlocked since.
  const auto regions = getRegions(game_.db);
  const auto country = std::ranges::find(regions, button.region.regionId, &Region::regionId);
  if (country == regions.end()) return;
  // Noted before the lock is checked, so it also names the country when the ticket dialog opens.
  game_.state.selectedCountry = *country;
  if (!country->isUnlocked()) {
    return game_.scenes.showOverlay(scene::requestTicketController,
                                    {.params = RequestTicketParams{account_.loginListener()}});
  }
  view_.countries().unlockCountry(country->country);
  view_.setCountrySelected(*country, account_.allLeaderboards());
}

void StageChoice::goBack() {
  // Without stages on show there is nothing to leave, and no sound is played.
  if (!view_.isCountrySelected()) return;
  game_.ui.audio.play(WHOOSH_SOUND);
  view_.showMenuBtn();
}

void StageChoice::onStageTap(const LocationButton& button) {
  if (!game_.ui.tutorial.isActive(button.selectRegionRect())) return;
  game_.ui.tutorial.destroyLayer();
  const SubRegion& stage = button.region();
  if (!stage.isOpen) return;
  // The stored record is preferred to the button's copy, which serves only when the database has
  // none.
  chosenStage_ = getRegion(game_.db, stage.regionId).value_or(stage);
  // The tutorial stage goes to its confirmation without any look at fridge, stamina or
  // ingredients.
  if (stage.isTutorial()) return game_.scenes.showOverlay(scene::tutorialConfirmationController);
  checkSupplies();
}

/// The first thing that the day lacks opens its dialog.
void StageChoice::checkSupplies() {
  DbManager& db = game_.db;
  // The order matters, since one dialog opens per tap: an overfull fridge comes before stamina,
  // and stamina before ingredients.
  const int exceedQuantity = getFridgeExcess(db);
  if (exceedQuantity > 0) {
    game_.ui.frameGroup.hideFrameGroup();
    return game_.scenes.showOverlay(scene::expandFridgeController, {.params = ExpandFridgeParams{exceedQuantity}});
  }
  // Stamina that just covers the cost is enough: a stage costing 5 can be entered with 5.
  if (chosenStage_.stamina > db.getTotalStamina()) return openStaminaRefill();
  const IngredientStatus status = getLowIngredients(db);
  if (status == IngredientStatus::EnoughIngredient) return openHelperSelection();
  game_.scenes.showOverlay(scene::warningController,
                           {.params = WarningParams{.noIngredient = status == IngredientStatus::NoIngredient}});
}

void StageChoice::openStaminaRefill() {
  game_.ui.audio.play(BUTTON_SOUND);
  game_.scenes.showOverlay(scene::refillStaminaController, {.params = RefillStaminaParams{account_.loginListener()}});
  game_.ui.frameGroup.hideFrameGroup();
}

void StageChoice::openHelperSelection() {
  const LevelDesign& levelDesign = game_.config.levelDesign;
  // The span comes from `helperCoolDown`, not from the function's name: helpers used since the
  // current time less that span are ignored.
  const auto ignored = getLast24HoursHelpers(game_.db, game_.clock.getTime() - levelDesign.helperCoolDown);
  // The cache and the leaderboards are read when this runs, after any reply, while the ignored
  // helpers are those found at the tap.
  const auto open = [this, ignored] {
    const SelectHelperParams params{.allLeaderboards = account_.allLeaderboards(),
                                    .subRegionId = chosenStage_.regionId,
                                    .selectedHelpers = helperCache_.value_or(std::vector<HelperRecord>()),
                                    .ignoredHelpers = ignored};
    game_.scenes.showOverlay(scene::selectHelperController, {.time = 200ms, .params = params});
  };
  // The cached list may contain a helper used since it was fetched; the dialog therefore gets the
  // newly read ignored list along with it.
  if (helperCache_) return open();

  const Ref<LoadingAnimation> loading = game_.ui.newLoadingAnimation(scope_, true);
  game_.backend.community.getHelpers(ignored, scope_, [=, this](const ParseResult<std::vector<HelperRecord>>& result) {
    // After a failure the cache stays unset: the dialog opens with no fetched helpers, and the
    // next choice asks the backend again.
    if (result.succeeded()) helperCache_ = preferRealHelpers(*result.response, levelDesign.helperWindow);
    loading.remove();
    open();
  });
}

void StageChoice::startTutorialStage() {
  const auto regions = getRegions(game_.db);
  // With no stage to start, the HUD is brought back and the player stays in the hub.
  if (regions.empty() || regions.front().subRegions.empty()) return view_.showHud();
  chosenStage_ = regions.front().subRegions.front();
  startStage();
}

void StageChoice::startStage(std::optional<HelperRecord> helper) {
  game_.ui.frameGroup.hideFrameGroup();
  // The map can still be reached between the closing doors.
  const Ref<DisplayObject> shield = addDimLayer(view_, 0);
  // Doors first, then the music fades, and 200 ms later the scene changes. The helper is moved
  // into the callback because this call has long returned by then.
  game_.ui.doors.closeDoor(scope_, [=, this, helper = std::move(helper)] {
    game_.ui.audio.fadeOut(BGM1_CHANNEL);
    view_.stage().timers.after(scope_, 200ms, [=, this] {
      shield.remove();
      // Set before the scene change, so that the next scene finds its stage in the shared state.
      game_.state.selectedSubRegion = chosenStage_;
      game_.scenes.gotoScene(scene::gamePlayController, {.params = GamePlayParams{helper}});
    });
  });
}

}  // namespace game
