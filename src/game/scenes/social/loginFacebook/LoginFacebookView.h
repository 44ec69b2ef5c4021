#pragma once

#include "game/ui/Display.h"

namespace game {

class I18n;

/// A blue board that lists what a login brings. It waits above the screen until it is slid down.
class LoginFacebookView : public engine::Fluent<LoginFacebookView, Group> {
public:
  LoginFacebookView(engine::Stage& stage, const I18n& i18n, int facebookLoginReward);

  void slideDown();
  void slideUp(std::function<void()> onComplete);

  Ref<Group> loginGroup;
  Ref<Button> facebookLoginBtn, closeBtn;
};

}  // namespace game
