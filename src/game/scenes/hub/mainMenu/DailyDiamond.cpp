/*
 * Pays out one diamond per waiting period and keeps the button's text in step with the wait. The
 * stored end time is the state behind it: a claim moves it forward, and the countdown reads it
 * again on each tick until no time is left, then stops itself and lets the button bounce.
 */
#include "game/scenes/hub/mainMenu/DailyDiamond.h"

#include "engine/Stage.h"
#include "game/config/Config.h"
#include "game/db/DbManager.h"
#include "game/db/Ledger.h"
#include "game/i18n/I18n.h"
#include "game/online/NotificationHelper.h"
#include "game/rules/Format.h"
#include "game/rules/GameClock.h"
#include "game/scenes/hub/mainMenu/MainMenuView.h"
#include "game/ui/Bounce.h"
#include "game/ui/Ui.h"

namespace game {

DailyDiamond::DailyDiamond(Services& game, MainMenuView& view) : game_(game), view_(view) {
  startDailyDiamondCountdown();
}

void DailyDiamond::claimDailyDiamond() {
  if (const GameTime left = secondsLeft(); left > 0) {
    game_.ui.toasts.showToast(game_.i18n("diamondnotyetready", formatHours(left)));
    return;
  }
  const int wait = game_.config.levelDesign.dailyDiamondDuration;
  // The new end and the diamond belong to one transaction; if it does not commit, no reminder,
  // countdown or animation follows.
  Transaction transaction(game_.db);
  game_.db.dbSettings.dailyDiamondEndTime = game_.clock.getTime() + wait;
  earn(game_.db, Currency::Diamond, 1);
  if (!transaction.commit()) return;

  game_.notifications.registerTrainingItem("diamond", game_.i18n("dailydiamondisready"), wait);
  stopBouncyJump(*view_.menu().dailyDiamondBtn);
  startDailyDiamondCountdown();
  game_.ui.frameGroup.refreshResources();
  view_.animateDailyDiamond();
}

void DailyDiamond::startDailyDiamondCountdown() {
  dailyDiamondTimer_.cancel();
  dailyDiamondTimer_ = view_.stage().timers.every(scope_, 1s, [this] { showCountdown(); });
  // Comes after the timer is stored, because with no time left it cancels that timer at once.
  showCountdown();
}

// From the clock and not by counting ticks, of which there are none while the game is suspended.
void DailyDiamond::showCountdown() {
  const GameTime left = secondsLeft();
  view_.menu().setCollectTimeText(left > 0 ? formatHours(left) : game_.i18n("redeem"));
  if (left > 0) return;
  dailyDiamondTimer_.cancel();
  setBouncyJump(*view_.menu().dailyDiamondBtn);
}

// Zero or less means due: an end of 1000 gives 60 at 940 and 0 at 1000. With no end stored, the
// query stores a full wait first.
GameTime DailyDiamond::secondsLeft() const {
  const GameTime now = game_.clock.getTime();
  return getDailyDiamondEndTime(game_.db, now, game_.config.levelDesign) - now;
}

}  // namespace game
