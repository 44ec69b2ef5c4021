#include "game/scenes/hub/mainMenu/MainMenuController.h"

#include "device/Device.h"
#include "engine/Stage.h"
#include "game/config/Config.h"
#include "game/db/DbManager.h"
#include "game/db/Queries.h"
#include "game/i18n/I18n.h"
#include "game/online/AdHelper.h"
#include "game/online/ParseHelper.h"
#include "game/rules/GameClock.h"
#include "game/rules/ItemTrainer.h"
#include "game/rules/StaminaHelper.h"
#include "game/scenes/SceneState.h"
#include "game/scenes/hub/mainMenu/MainMenuView.h"
#include "game/ui/Ui.h"

namespace game {
namespace {

using engine::Effect;

constexpr int kDailyRewardDays = 30;
/// The diamond shop is marked as on sale until this many daily rewards have been claimed.
constexpr int kSaleDays = 6;
constexpr std::string_view kOtherScreens[] = {
    scene::gachaController,  scene::storeController,    scene::gamePlayController, scene::endOfDayController,
    scene::senseiController, scene::treasureController, scene::fridgeController,   scene::libraryController};

/// Notes which of the daily gifts are due, and tells whether the player is new. Only a run that has synced gets any.
bool noteDailyGifts(Services& game) {
  if (!game.state.loginUser) return false;
  bringClaimsBack(game.db, game.clock.getTime());
  const GameTime lastReward = getLastRewardDateTime(game.db, game.clock.getTime());
  game.state.hasDailyReward = !game.clock.isToday(lastReward);
  game.state.hasDailyGacha = !game.clock.isToday(game.db.dbSettings.lastFreeGachaDateTime.value_or(0));
  // A reward that the backend knows as claimed has no claim time here, and is still not a new player's.
  return getDailyRewardCount(game.db) == 0 && 1900 + game.device.system.localTime(lastReward).tm_year <= 2000;
}

MainMenuView& addView(Group& scene, Services& game) {
  const MainMenuOptions options{.edition = game.config.keys.EDITION,
                                .appVersion = game.device.system.info().appVersion,
                                .cloudSeed = static_cast<std::uint64_t>(game.clock.getTime()),
                                .menu = {.isFacebookLogin = game.db.isFacebookLogin(),
                                         .hasDailyGacha = game.state.hasDailyGacha,
                                         .isOnSale = getDailyRewardCount(game.db) < kSaleDays,
                                         .facebookLoginReward = game.config.levelDesign.facebookLoginReward}};
  return scene.add<MainMenuView>(game.i18n, game.ui.tutorial, game.ui.frameGroup,
                                 ProfilePictures(game.ui.networkImages, game.facebook), options);
}

/// The two networks take turns, by how often the game has been put aside.
std::optional<SocialPlatform> platformToPromote(const DbManager& db) {
  const int count = db.getAppRunCount();
  if (count % 2 == 0 && !db.isFacebookLiked()) return SocialPlatform::Facebook;
  if (count % 2 == 1 && count != 1 && !db.isTwitterFollowed()) return SocialPlatform::Twitter;
  return std::nullopt;
}

}  // namespace

MainMenuController::MainMenuController(engine::Stage& stage, Services& game)
    : GameScene(stage, game), isFirstTimePlayer_(noteDailyGifts(game)), view_(addView(*this, game)) {}

void MainMenuController::createScene() {
  view_.renderCountryList(getRegions(db));
  wireSideMenu();
  wireHud();
  startStamina();
  for (ItemRecord& dish : getTrainingItems(db)) game.itemTrainer.trainItem(std::move(dish));
  account_.refreshLeaderboards();
  if (isFirstTimePlayer_) setFirstTimeIngredient(db, game.config.levelDesign);

  ui.doors.renderDoorsWithLogo(*this, [this] {
    // The doors are open a moment before the intro's dialog comes, which must find the player still on the hub.
    ui.inputBlocker.disableTouch();
    runHubIntro();
  });
  game.device.system.events.connect(*this, [this](device::SystemEvent event) {
    if (event != device::SystemEvent::ApplicationSuspend) return;
    db.incrementAppRunCount();
    socialPromptShown_ = false;
  });
}

void MainMenuController::wireSideMenu() {
  SideMenu& menu = view_.menu();
  const auto wire = [this](const Ref<Group>& button, std::function<void()> action) {
    button->onTap(gated(*button, std::move(action)));
  };
  wire(menu.gachaBtn, [this] {
    ui.tutorial.hideSensei();
    goTo(scene::gachaController, 200ms);
  });
  wire(menu.collectionBtn, [this] { goTo(scene::libraryController); });
  wire(menu.iapBtn, [this] {
    state.iapReturnScene = scene::mainMenuController;
    scenes.showOverlay(scene::iapController, {.effect = Effect::crossFade});
  });
  wire(menu.treasureBtn, [this] {
    goTo(scene::treasureController);
    ui.frameGroup.hideStaminaBar();
  });
  wire(menu.settingsBtn, [this] { scenes.showOverlay(scene::settingsController); });
  wire(menu.newsletterBtn, [this] { newsletter_.onNewsletterTap(); });
  wire(menu.inviteBtn, [this] { invitations_.onInviteTap(); });
  wire(menu.dailyDiamondBtn, [this] { dailyDiamond_.claimDailyDiamond(); });
  if (menu.facebookLoginBtn) wire(menu.facebookLoginBtn, [this] { logIn(); });
}

void MainMenuController::wireHud() {
  FrameGroup& hud = ui.frameGroup;
  hud.storeBtnTapped.connect(*this, gated(*hud.storeBtn, [this] {
    ui.tutorial.hideSensei();
    goTo(scene::storeController);
  }));
  hud.staminaBarTapped.connect(*this, [this, &hud] {
    if (ui.tutorial.isActive(*hud.staminaBarGroup)) stages_.openStaminaRefill();
  });
  const auto chooseSensei = gated(*hud.senseiPhotoGroup, [this] { goTo(scene::senseiController); });
  hud.portraitTapped.connect(*this, [this, chooseSensei] {
    if (isInFront()) chooseSensei();
  });
}

std::function<void()> MainMenuController::gated(const DisplayObject& control, std::function<void()> action) {
  return [this, &control, action = std::move(action)] {
    if (!ui.tutorial.isActive(control)) return;
    ui.audio.play(BUTTON_SOUND);
    action();
  };
}

void MainMenuController::goTo(std::string_view screenName, Millis time) {
  scenes.gotoScene(screenName, {.effect = Effect::crossFade, .time = time});
}

void MainMenuController::startStamina() {
  StaminaHelper& stamina = game.stamina;
  // A full bar awaits no point, even while the wait for one that a gift made up for still runs.
  const auto isFull = [&stamina] { return stamina.getTotalStamina() >= stamina.getMaxStamina(); };
  if (isFull()) ui.frameGroup.setCoolDownClock({});
  stamina.ticked.connect(*this, [&hud = ui.frameGroup, isFull](StaminaEvent event) {
    hud.setCoolDownClock(isFull() ? std::nullopt : std::optional(event.remain));
    const bool hasGained = event.state == StaminaState::Complete || event.state == StaminaState::Full;
    hasGained ? hud.refreshResources() : hud.refreshStamina();
  });
  stamina.startTimer();
}

void MainMenuController::enterScene() {
  ui.audio.playMusic(MAINMENU_SOUND, BGM1_CHANNEL);
  view_.worldMap.startCloud();
  ui.frameGroup.refreshResources();
  view_.showHud();
  if (ui.tutorial.canRunTut()) {
    stages_.goBack();
    runHubIntro();
  } else if (scenes.previousName() == scene::endOfDayController && state.selectedSubRegion) {
    view_.refreshStages(getRegions(db), *state.selectedSubRegion);
    account_.refreshLeaderboards();
  }
  if (take(state.successRestore)) view_.renderCountryList(getRegions(db));
  if (!state.hasDailyGacha) view_.menu().refreshGachaIcon();
  if (db.isFacebookLogin()) view_.menu().dismissLoginBtn();
  ui.tutorial.offer(TutorialCue::hubEntered, *this);
  for (const auto other : kOtherScreens) scenes.purgeScene(other);
}

void MainMenuController::exitScene() {
  view_.worldMap.stopCloud();
}

void MainMenuController::onBackKey() {
  // A scroll is drawn inside the hub, and the back key goes back from it before it would leave the game.
  if (view_.closeScroll()) return;
  game.device.alerts.show({i18n("askexit"), i18n("sureexit"), {i18n("yes"), i18n("no")}}, *this, [this](int button) {
    if (button == 0) game.device.system.requestExit();
  });
}

void MainMenuController::runHubIntro() {
  game.backend.community.fetchAllAnnouncements(*this, [](const auto&) {});
  after(500ms, [this] { ui.audio.play(WHOOSH_SOUND); });
  after(800ms, [this] { greet(); });
}

void MainMenuController::greet() {
  ui.inputBlocker.enableTouch();
  ui.tutorial.offer(TutorialCue::hubGreets, *this);
  if (take(state.hasDailyReward) && getDailyRewardCount(db) < kDailyRewardDays) {
    return scenes.showOverlay(scene::dailyRewardController, {.effect = Effect::fade});
  }
  showHud();
  newsletter_.processInviteTickets();
  if (!ui.tutorial.canRunTut() && !std::exchange(socialPromptShown_, true)) showSocialPromptOnce();
}

void MainMenuController::showSocialPromptOnce() {
  if (const auto platform = platformToPromote(db)) {
    scenes.showOverlay(scene::likeFollowController,
                       {.effect = Effect::zoomOutIn, .params = LikeFollowParams{*platform}});
    return ui.frameGroup.hideFrameGroup();
  }
  game.adverts.showFullscreenAd(game.config.keys.platform == Platform::Android ? AdOrder::Chartboost : AdOrder::Revmob);
  newsletter_.showNewsletterIfAny();
}

void MainMenuController::logIn() {
  newsletter_.destroyNewsletter();
  // The dialogs that lead here leave the HUD hidden, in whole or in part.
  account_.logIn([this] { showHud(); });
}

/// For what happens late: by then a dialog or another screen may have its own use for the HUD.
void MainMenuController::showHud() {
  if (isInFront()) view_.showHud();
}

}  // namespace game
