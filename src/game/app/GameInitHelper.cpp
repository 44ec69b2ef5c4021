#include "game/app/GameInitHelper.h"

#include "device/Device.h"
#include "engine/scene/SceneManager.h"
#include "game/config/Config.h"
#include "game/db/DbManager.h"
#include "game/i18n/I18n.h"
#include "game/online/AccountFiles.h"
#include "game/online/AdHelper.h"
#include "game/online/FacebookHelper.h"
#include "game/online/NotificationHelper.h"
#include "game/online/ParseHelper.h"
#include "game/online/PurchaseHelper.h"
#include "game/rules/GameClock.h"
#include "game/rules/ItemTrainer.h"
#include "game/scenes/SceneNames.h"
#include "game/scenes/SceneState.h"
#include "game/scenes/Services.h"
#include "game/ui/Ui.h"

namespace game {
namespace {

using device::SystemEvent;

/// After more seconds away than these, the game signs in and syncs again.
constexpr std::time_t kLongAbsence = 600;

/// A store's own confirmation suspends the game, and an advert must not come between it and the goods.
bool isBuying(const SceneState& state) {
  return state.overlayName == scene::shortName(scene::iapController) ||
         state.overlayName == scene::shortName(scene::requestTicketController);
}

}  // namespace

void GameInitHelper::init(const std::string& backendAddress) {
  const Config& config = game_.config;
  if (config.keys.isStagging) game_.ui.toasts.showToast("This is stagging version", 5000ms);

  game_.db.init(AccountFiles(game_.device.folders.documents).currentDbName());
  game_.i18n.applyStoredChoice(game_.db.getUserLanguage());
  if (config.settings.isDemo || config.settings.isKindle) game_.db.setAdRemoved();

  game_.backend.init(backendAddress);
  game_.ui.audio.applyMusic();
  game_.ui.audio.applySound();
  initAnalytics();
  game_.adverts.init();
  game_.purchases.initStore();
  game_.notifications.registerPushNotification();
  game_.device.system.events.connect(scope_, [this](SystemEvent event) { onSystemEvent(event); });
}

void GameInitHelper::initAnalytics() {
  const auto& keys = game_.config.keys.GAMEANALYTICS;
  game_.device.analytics.init({.gameKey = keys.GAMEKEY,
                               .secretKey = keys.SECRETKEY,
                               .buildName = "1",
                               .submitSystemInfo = true,
                               .archiveEvents = true,
                               .waitForCustomUserId = true,
                               .runInSimulator = game_.config.settings.device.simulator});
}

void GameInitHelper::onSystemEvent(SystemEvent event) {
  switch (event) {
    case SystemEvent::ApplicationStart: return onStart();
    case SystemEvent::ApplicationResume: return game_.db.dbSettings.isFirstTimeRun ? onStart() : onResume();
    case SystemEvent::ApplicationSuspend:
      game_.itemTrainer.pauseTimer();
      suspendTime_ = game_.device.system.now();
      return;
    case SystemEvent::ApplicationExit: return game_.db.closeDb();
  }
}

void GameInitHelper::onStart() {
  game_.device.system.setIdleTimer(true);
  game_.ui.doors.renderDoorsWithLogo();
  game_.itemTrainer.startTimer();
  isHubDue_ = true;
  loadFirstScene(false);
}

void GameInitHelper::onResume() {
  if (game_.device.system.now() - suspendTime_ > kLongAbsence) {
    if (game_.ui.doors.isFirstSplashClose()) game_.ui.doors.renderDoorsWithLogo();
    loadFirstScene(true);
  }
  game_.itemTrainer.startTimer();
  if (!isBuying(game_.state)) game_.adverts.showFullscreenAd(AdOrder::Chartboost);
}

void GameInitHelper::loadFirstScene(bool isResume) {
  clock_.noteSyncBegan();
  game_.backend.isConnected(scope_, [this, isResume](bool isConnected) {
    if (isConnected) return signIn(isResume);
    if (game_.db.dbSettings.isFirstTimeRun) return refuseFirstRun();
    finishFirstScene(isResume, std::nullopt);
  });
}

void GameInitHelper::signIn(bool isResume) {
  GameSync::SignIn login = game_.backend.defaultLogin();
  if (!game_.db.dbSettings.isFirstTimeRun && game_.db.isFacebookLogin()) {
    login = [this](const engine::Scope& owner, OnResult<UserRecord> onResult) {
      game_.facebook.loginToParse(false, owner, std::move(onResult));
    };
  }
  // The date of a sign-in's answer was read as the device's local time, and the backend writes it in GMT.
  const auto noteTime = [this, login = std::move(login)](const engine::Scope& owner, OnResult<UserRecord> onResult) {
    login(owner, [this, onResult = std::move(onResult)](const ParseResult<UserRecord>& result) {
      if (result.time) clock_.noteBackendTime(*result.time + game_.device.system.utcOffset(*result.time));
      onResult(result);
    });
  };
  game_.backend.sync.synchronize(
      noteTime, scope_, [this, isResume](const std::optional<UserRecord>& user) { finishFirstScene(isResume, user); });
}

// Without the backend's game data there is no stage to play.
void GameInitHelper::refuseFirstRun() {
  game_.device.alerts.show({"Error", game_.i18n("firsttimerun"), {game_.i18n("ok")}}, scope_,
                           [this](int) { game_.device.system.requestExit(); });
}

void GameInitHelper::finishFirstScene(bool isResume, const std::optional<UserRecord>& loginUser) {
  clock_.noteSyncEnded();
  if (loginUser) game_.state.loginUser = loginUser;
  game_.notifications.registerScheduleNotification();
  game_.ui.frameGroup.refreshResources();
  // Also after a resume that took the way of a start: the hub offers its enter button only once.
  if (game_.ui.doors.isFirstSplashClose()) game_.ui.doors.openDoor();
  if (!isResume && take(isHubDue_)) {
    // A resume during the first sync starts a second one that ends with it, and the hub is entered once for both.
    game_.scenes.gotoScene(scene::mainMenuController, {.effect = engine::Effect::fade, .time = 600ms});
  }
}

}  // namespace game
