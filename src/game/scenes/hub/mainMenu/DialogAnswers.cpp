/*
 * Picks the hub's reaction by the name of the dialog that has ended and runs it. The dialogs leave
 * their outcome in the shared scene state, where the reactions look it up to choose between a
 * further dialog, a stage, another screen or just the HUD.
 */
#include "game/db/DbManager.h"
#include "game/online/AdHelper.h"
#include "game/online/FacebookHelper.h"
#include "game/scenes/SceneState.h"
#include "game/scenes/hub/HubParams.h"
#include "game/scenes/hub/mainMenu/MainMenuController.h"
#include "game/scenes/hub/mainMenu/MainMenuView.h"
#include "game/ui/Ui.h"

// How the hub goes on when a dialog over it has ended.

namespace game {

void MainMenuController::overlayEnded(const std::string& dialog) {
  using Hub = MainMenuController;
  // A dialog that is not in this table gets no reaction, but still passes through the login check
  // and the refresh below.
  static constexpr std::pair<std::string_view, void (Hub::*)()> kReactions[] = {
      {scene::dailyRewardController, &Hub::afterDailyReward},
      {scene::loginFacebookController, &Hub::afterLoginInvitation},
      {scene::likeFollowController, &Hub::afterLikeFollow},
      {scene::tutorialConfirmationController, &Hub::afterTutorialConfirmation},
      {scene::requestTicketController, &Hub::afterTicketRequest},
      {scene::warningController, &Hub::afterWarning},
      {scene::selectHelperController, &Hub::afterHelperSelection},
      {scene::refillStaminaController, &Hub::afterStaminaRefill},
      {scene::confirmExpandController, &Hub::afterFridgeExpansion},
      {scene::iapController, &Hub::afterDiamondShop},
      {scene::expandFridgeController, &Hub::showHud},
      {scene::settingsController, &Hub::showHud}};

  state.overlayName.clear();
  for (const auto& [known, react] : kReactions) {
    if (known == dialog) (this->*react)();
  }
  // A dialog that asks friends for something links the account on its way.
  if (db.isFacebookLogin()) view_.menu().dismissLoginBtn();
  ui.frameGroup.refreshResources();
}

void MainMenuController::afterDailyReward() {
  // An unlinked player is invited to log in first. The HUD and the tickets then wait for
  // afterLoginInvitation, which runs when that dialog ends.
  if (!db.isFacebookLogin()) return scenes.showOverlay(scene::loginFacebookController);
  showHud();
  newsletter_.processInviteTickets();
}

void MainMenuController::afterLoginInvitation() {
  // The HUD is shown only in the other branch, since logIn brings it back itself once the answer
  // has come.
  if (take(state.loginToFacebook)) {
    ui.audio.play(BUTTON_SOUND);
    logIn();
  } else {
    showHud();
    newsletter_.processInviteTickets();
  }
  if (!isFirstTimePlayer_) return;
  scenes.showOverlay(scene::tutorialConfirmationController,
                     {.params = TutorialConfirmationParams{.isFirstTime = true}});
}

// Takes up what showSocialPromptOnce left out when it opened this dialog: it had hidden the HUD
// and returned before its ad and the newsletter.
void MainMenuController::afterLikeFollow() {
  game.adverts.showFullscreenAd(AdOrder::Chartboost);
  showHud();
  newsletter_.showNewsletterIfAny();
}

void MainMenuController::afterTutorialConfirmation() {
  take(state.enterTut) ? stages_.startTutorialStage() : showHud();
}

void MainMenuController::afterTicketRequest() {
  // Without a name in the state there is no country to unlock, and only the HUD comes back.
  if (const auto refName = take(state.unlockCountry)) view_.countries().unlockCountryByName(*refName);
  showHud();
}

// The first flag that is set decides, and the ones after it are not looked at.
void MainMenuController::afterWarning() {
  if (take(state.continueGame)) return stages_.openHelperSelection();
  if (take(state.goGacha)) return goTo(scene::gachaController, 200ms);
  if (take(state.goFridge)) return goTo(scene::fridgeController, 200ms);
}

void MainMenuController::afterHelperSelection() {
  // Taken ahead of the branches, so that it is picked up even when a login or a skip decides.
  // Login goes before skip, and skip before the helper.
  auto helper = take(state.selectedHelper);
  if (take(state.loginToFacebook)) {
    ui.frameGroup.showFrameGroup(false, false);
    ui.audio.play(BUTTON_SOUND);
    return logIn();
  }
  if (take(state.skip)) return stages_.startStage();
  if (helper) return stages_.startStage(std::move(helper));
  showHud();
  if (take(state.inviteFriends)) {
    game.facebook.sendAppRequest(AppRequestKind::RequestStamina, *this, {}, {}, account_.loginListener());
  }
}

void MainMenuController::afterStaminaRefill() {
  // Otherwise the out-of-diamonds dialog follows.
  if (!take(state.getDiamond)) showHud();
}

void MainMenuController::afterFridgeExpansion() {
  state.successExpand = false;
}

void MainMenuController::afterDiamondShop() {
  state.successPurchase = false;
  // MainMenuController::enterScene checks the same flag, so a restore redraws the countries
  // whether it is noticed here or on entering the hub.
  if (take(state.successRestore)) view_.renderCountryList(getRegions(db));
  showHud();
}

}  // namespace game
