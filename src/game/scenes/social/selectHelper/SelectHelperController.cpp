/*
 * Runs the choice of a helper: the model prepares helpers and leaderboard, the view draws them,
 * and this class answers the touches. With helpers, a tap on a card stores the choice; without
 * them, buttons lead on to the day, to invitations or to a login. Outcomes are left as fields in
 * the shared state before the board slides out. Every way out passes through close(), which also
 * takes the tutorial down.
 */
#include "game/scenes/social/selectHelper/SelectHelperController.h"

#include "game/config/Config.h"
#include "game/db/DbManager.h"
#include "game/db/Queries.h"
#include "game/rules/GameClock.h"
#include "game/scenes/SceneState.h"
#include "game/scenes/social/selectHelper/SelectHelperModel.h"
#include "game/ui/Ui.h"

namespace game {
namespace {

/// How far a finger may wander on a card before it scrolls the strip instead.
constexpr double kWobble = 5;

}  // namespace

void SelectHelperController::createScene() {
  announce();
  const SelectHelperParams given = params<SelectHelperParams>() ? *params<SelectHelperParams>() : SelectHelperParams();
  const LevelDesign& levelDesign = game.config.levelDesign;
  // A resting helper may be added to state.droppedHelpers here, so the drop outlasts this dialog.
  helpers_ = prepareHelpers(given, state.droppedHelpers, levelDesign.helperWindow);
  const auto rows = prepareLeaderboard(given, db.isFacebookLogin());
  // Content holds references, and rows is a local, so the view may read it only while it is being
  // constructed.
  view_ = add<SelectHelperView>(i18n, levelDesign, SelectHelperView::Content{helpers_, rows, db.isFacebookLogin()},
                                ProfilePictures(ui.networkImages, game.facebook));

  for (std::size_t index = 0; index < helpers_.size(); ++index) {
    view_->cards[index]->onTouch([this, index](const engine::Touch& touch) { return helperOnTap(index, touch); });
  }
  // The view makes the buttons only when there are no helpers, so armButtons() must not run
  // otherwise.
  helpers_.empty() ? armButtons() : ui.tutorial.expose(view_->cards.front());
  tutorialTimer_ = after(1500ms, [this] { showTutorial(); });
}

void SelectHelperController::enterScene() {
  ui.frameGroup.hideFrameGroup();
}

void SelectHelperController::armButtons() {
  answerWith(*view_->playBtn, [this] {
    state.skip = true;
    track("skip", "selectHelper", 1);
    close();
  });
  // The view sets exactly one of the two references, according to the login.
  if (view_->inviteBtn) {
    answerWith(*view_->inviteBtn, [this] {
      state.inviteFriends = true;
      close();
    });
  } else {
    answerWith(*view_->loginFacebookBtn, [this] {
      state.loginToFacebook = true;
      track("loginFacebook", "selectHelper", 1);
      close();
    });
  }
}

// Follows one touch on a card. The focus decides who owns it: the card takes it at the start, and
// gives it up to the strip once the finger wanders.
bool SelectHelperController::helperOnTap(std::size_t index, const engine::Touch& touch) {
  HelperCard& card = *view_->cards[index];
  if (!ui.tutorial.isActive(card)) return false;
  endTutorialIfDone();

  if (touch.phase == engine::TouchPhase::began) card.takeFocus();
  card.highlight->isVisible = card.hasFocus() && !touch.isOver();
  // After the strip has taken over, the card no longer handles the touch, so letting go at the end
  // of a scroll chooses nobody.
  if (!card.hasFocus()) return false;

  // The larger of the two distances counts: (3, 6) hands the touch to the strip, (5, -5) does not.
  const Vec2 offset = touch.offset();
  if (touch.phase == engine::TouchPhase::ended) {
    answer([&] { choose(helpers_[index]); });
  } else if (!touch.isOver() && std::max(std::abs(offset.x), std::abs(offset.y)) > kWobble) {
    view_->scrollView->takeFocus();
  }
  return true;
}

// The time of use is stored under the helper's id, by the game's clock.
void SelectHelperController::choose(const HelperRecord& helper) {
  state.selectedHelper = helper;
  setHelperUsed(db, helper.facebookId, game.clock.getTime());
  close();
}

void SelectHelperController::showTutorial() {
  // Without a helper to point at, the tutorial says its last and ends here.
  ui.tutorial.offer(TutorialCue::helpersShown, *this);
  if (helpers_.empty()) ui.tutorial.resetTutorial(false);
}

void SelectHelperController::endTutorialIfDone() {
  if (ui.tutorial.canRunTut() && ui.tutorial.isPast(TutorialScreen::helperChoice)) ui.tutorial.resetTutorial(false);
}

void SelectHelperController::close() {
  // A player who leaves before the last step has shown must not take the tutorial's locks along.
  tutorialTimer_.cancel();
  ui.tutorial.resetTutorial(false);
  ui.tutorial.hideSensei();
  ui.tutorial.destroyLayer();
  // hide() waits until the bar is out, when the tutorial is already gone.
  view_->slideOut([this] { hide(); });
}

}  // namespace game
