/*
 * Builds a dimmed backdrop and a board that starts one screen height above its place. The slides
 * move only loginGroup, so the backdrop stays where it is.
 */
#include "game/scenes/social/loginFacebook/LoginFacebookView.h"

#include "game/i18n/I18n.h"
#include "game/scenes/social/SocialControls.h"

namespace game {

LoginFacebookView::LoginFacebookView(engine::Stage& stage, const I18n& i18n, int facebookLoginReward) : Fluent(stage) {
  addDimLayer(*this, 200 / 255.0);
  loginGroup = add<Group>().at(0, -stage.screen.height);
  // Centred within loginGroup: a y of 0 there puts the board mid-screen, and minus the screen
  // height takes it out of view.
  auto& board = loginGroup->add<Group>().at(stage.screen.center());
  auto& box = board.add<Image>(stage.assets.sheet("game/game_ui_2")["fbnotification_box"]);
  const Style title = secondary(25).outlined(1.5, Color::hex(0x22345e)).fitted(226);
  addText(board, i18n("welcomefacebooklogin"), title).at(0, -93);

  // The three lines fall at -50, -25 and 0, above the button at 60.
  double y = -50;
  for (const char* benefit : {"getfriendsing", "competewithfriends", "collectpalpoint"}) {
    addText(board, i18n(benefit), primary(17, kInk).fitted(270)).at(0, y);
    y += 25;
  }

  auto& login = board.add<FacebookButton>().at(0, 60);
  renderFacebookLoginRewardText(*login.caption, i18n, facebookLoginReward, FacebookButton::kCaptionWidth);
  setJellyBounce(login, 0.005);
  facebookLoginBtn = login.button->named("facebookLoginBtn");
  // 20 in from the box's right edge and 21 down from its top.
  closeBtn = addCloseButton(board).at(box.width() / 2 - 20, 21 - box.height() / 2);
}

void LoginFacebookView::slideDown() {
  loginGroup->tweenTo({.y = 0, .ease = Ease::outElastic});
}

void LoginFacebookView::slideUp(std::function<void()> onComplete) {
  loginGroup->tweenTo({.y = -stage().screen.height, .ease = Ease::inElastic, .onComplete = std::move(onComplete)});
}

}  // namespace game
