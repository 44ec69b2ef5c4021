/*
 * Builds two columns of buttons at the screen's edges and, for a player who is not logged in, a
 * login button at the bottom. Each column remembers its resting place and a place outside the
 * screen, and `slideOut` and `slideIn` move its buttons between the two. The constructor makes all
 * badges and counters; later calls only change their text or take them away. The login button
 * belongs to neither column, so it does not slide with them.
 */
#include "game/scenes/hub/mainMenu/SideMenu.h"

#include "engine/Stage.h"
#include "game/i18n/I18n.h"
#include "game/ui/Bounce.h"
#include "game/ui/Controls.h"

namespace game {
namespace {

// Marks the slides, so that a new one cancels an older slide without naming the button's other
// tweens.
constexpr std::string_view kSlideTag = "menuSlide";
constexpr Color kBadgeRed = rgb(222, 44, 44);

void slide(Group& button, double x, Millis delay, Ease ease) {
  // A slide that still waits for its turn would otherwise undo this one.
  button.stage().tweens.cancel(button, kSlideTag);
  button.tweenTo({.x = x, .delay = delay, .ease = ease, .tag = kSlideTag});
}

}  // namespace

// The columns rest 40 inside the edges and wait 60 outside them.
SideMenu::SideMenu(engine::Stage& stage, const I18n& i18n, const SideMenuOptions& options)
    : Group(stage),
      sheet_(stage.assets.sheet(kButtonsSheet)),
      left_{.oriX = stage.screen.left() + 40, .awayX = stage.screen.left() - 60},
      right_{.oriX = stage.screen.right() - 40, .awayX = stage.screen.right() + 60} {
  buildLeft(i18n, options);
  buildRight();
  buildLoginBtn(i18n, options);
}

Group& SideMenu::addMenuButton(Column& column, std::string controlName, const std::string& frame,
                               const char* pressedSuffix) {
  const double top = stage().screen.height / 2 - 120;
  // The place follows from the number of buttons already in the column, so the order of the calls
  // is the order on the screen. At a height of 480 the four stand at 120, 180, 240 and 300.
  auto& group = add<Group>().at(column.oriX, top + 60.0 * column.buttons.size()).named(std::move(controlName));
  // The pressed look is found by name: `btn_gacha` with `_press` gives the frame
  // `btn_gacha_press`.
  addButton(group, sheet_, frame, frame + pressedSuffix);
  column.buttons.emplace_back(group);
  return group;
}

void SideMenu::buildLeft(const I18n& i18n, const SideMenuOptions& options) {
  gachaBtn = addMenuButton(left_, "gachaBtn", "btn_gacha", "_press");
  collectionBtn = addMenuButton(left_, "collectionBtn", "btn_collection", "_press");
  iapBtn = addMenuButton(left_, "iapBtn", "btn_diamond", "_glow");
  treasureBtn = addMenuButton(left_, "treasureBtn", "btn_medal", "_press");

  setJellyBounce(*gachaBtn);
  if (options.hasDailyGacha) {
    auto& badge = gachaBtn->add<Group>().at(20, -17);
    auto& flash = badge.add<Image>(sheet_["notifi_free"]);
    // The button wobbles, so the word stands a little above the smallest letters, and the flash grows to hold it.
    const auto& word = addText(badge, i18n("free"), primary(10).outlined(1.5, kBadgeRed)).rotated(-12).at(0, 0.5);
    // Leaves 3 on either side of the word and never shrinks the flash. On a flash 40 wide, a word
    // of 50 gives a scale of 1.4, and a word of 30 leaves it at 1.
    flash.scaled(std::max(1.0, (word.width() + 6) / flash.width()));
    freeImg_ = badge;
    // The capsule machine jumps only while a free draw waits; `refreshGachaIcon` ends this
    // together with the flash.
    setBouncyJump(*gachaBtn);
  }
  setBouncyJump(*iapBtn);
  if (options.isOnSale) {
    addText(*iapBtn, i18n("sale"), primary(13, kBadgeRed).outlined(1.5, kWhite).fitted(38)).at(13, -13).rotated(30);
  }
}

void SideMenu::buildRight() {
  settingsBtn = addMenuButton(right_, "settingsBtn", "btn_option", "_press");
  newsletterBtn = addMenuButton(right_, "newsletterBtn", "btn_letter", "_press");
  inviteBtn = addMenuButton(right_, "inviteBtn", "btn_redeem", "_glow");
  dailyDiamondBtn = addMenuButton(right_, "dailyDiamondBtn", "btn_freediamond", "_glow");

  // The three texts start empty and are filled through the refresh methods and
  // `setCollectTimeText`.
  newsletterCountText_ = addText(*newsletterBtn, "", primary(30, kBadgeRed).outlined(2, kWhite)).at(19, -8);
  inviteBtn->add<Rectangle>(Vec2{15, 15}, kBadgeRed).rounded(3).stroked(1, kWhite).at(19, -16);
  inviteCountText_ = addText(*inviteBtn, "", primary(10).fitted(13)).at(19, -16);
  collectTimeText_ = addText(*dailyDiamondBtn, "", fixedWidth(10, kInk).outlined(1.5, kWhite).fitted(60)).at(0, 21);
  collectTimeText_->name = "collectTimeText";
}

void SideMenu::buildLoginBtn(const I18n& i18n, const SideMenuOptions& options) {
  // `facebookLoginBtn` stays empty for a player who is logged in, which `dismissLoginBtn` checks
  // for.
  if (options.isFacebookLogin) return;
  const engine::Screen& screen = stage().screen;
  auto& button = addButton(*this, sheet_, "facebook_login2_on", "facebook_login2_off");
  facebookLoginBtn = addShineToButton(button.at(screen.center().x, screen.height - 65), kFacebookMask);
  facebookLoginBtn->name = "facebookLoginBtn";
  renderFacebookLoginRewardText(*facebookLoginBtn, i18n, options.facebookLoginReward).at(18, 0);
  setJellyBounce(*facebookLoginBtn, 0.005);
}

void SideMenu::slideOut() {
  for (const Column* column : {&left_, &right_}) {
    int place = 0;
    // Counts up before use: the buttons leave after 100, 200, 300 and 400 ms, from the top down.
    for (const auto& button : column->buttons) slide(*button, column->awayX, 100ms * ++place, Ease::inQuad);
  }
}

void SideMenu::slideIn() {
  for (const Column* column : {&left_, &right_}) {
    int place = 0;
    // Counts up after use, in half the steps: the first button returns at once and the fourth
    // after 150 ms.
    for (const auto& button : column->buttons) slide(*button, column->oriX, 50ms * place++, Ease::outQuad);
  }
}

void SideMenu::refreshGachaIcon() {
  freeImg_.remove();
  stopBouncyJump(*gachaBtn);
}

void SideMenu::dismissLoginBtn() {
  if (!facebookLoginBtn) return;
  // Removed only when it has slid 50 below the screen, so the reference stays set during the
  // slide.
  facebookLoginBtn->tweenTo({.y = stage().screen.height + 50, .onComplete = [this] { facebookLoginBtn.remove(); }});
}

}  // namespace game
