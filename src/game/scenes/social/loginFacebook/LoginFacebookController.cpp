/*
 * Shows a board that invites the player to log in, and sends both its buttons through one
 * slide-out that ends in hiding the dialog.
 */
#include "game/scenes/social/loginFacebook/LoginFacebookController.h"

#include "game/config/Config.h"
#include "game/scenes/SceneState.h"
#include "game/ui/Ui.h"

namespace game {

void LoginFacebookController::createScene() {
  announce();
  view_ = add<LoginFacebookView>(i18n, game.config.levelDesign.facebookLoginReward);
  answerWith(*view_->closeBtn, [this] { close(false); });
  answerWith(*view_->facebookLoginBtn, [this] { close(true); });
}

void LoginFacebookController::enterScene() {
  view_->slideDown();
  ui.frameGroup.hideFrameGroup();
}

void LoginFacebookController::close(bool wantsLogin) {
  view_->slideUp([this, wantsLogin] {
    // Set before hide(), so the wish already stands when the dialog goes.
    if (wantsLogin) state.loginToFacebook = true;
    hide();
  });
}

}  // namespace game
