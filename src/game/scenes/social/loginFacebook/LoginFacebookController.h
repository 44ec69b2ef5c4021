#pragma once

#include "game/scenes/Dialog.h"
#include "game/scenes/social/loginFacebook/LoginFacebookView.h"

namespace game {

/// Invites a player who has linked no identity to log in. The login itself is the hub's to run.
class LoginFacebookController : public Dialog {
public:
  using Dialog::Dialog;

  void createScene() override;
  void enterScene() override;

private:
  void close(bool wantsLogin);

  engine::Ref<LoginFacebookView> view_;
};

}  // namespace game
