/*
 * Shows a poster that asks the player to like or follow the game, over a dimmed screen. A tap on
 * the poster opens the network's page, records the deed and closes the dialog, while the cross
 * just closes it.
 */
#include "game/scenes/social/likeFollow/LikeFollowController.h"

#include "device/Device.h"
#include "game/config/Config.h"
#include "game/db/DbManager.h"
#include "game/i18n/I18n.h"
#include "game/scenes/SceneParams.h"
#include "game/ui/Controls.h"

namespace game {
namespace {

constexpr double kRuleGap = 8, kCloseInset = 6;

std::string picture(std::string_view name) {
  return "assets/images/social/" + std::string(name) + ".png";
}

}  // namespace

void LikeFollowController::createScene() {
  const auto* given = params<LikeFollowParams>();
  // Without parameters the dialog asks for the Facebook like.
  const bool isFacebook = !given || given->platform == SocialPlatform::Facebook;

  addDimLayer(*this, 150 / 255.0);
  auto& banner = add<Group>().at(screen.center());
  // The picture is lettered; a player who reads Japanese gets its Japanese lettering.
  const std::string poster =
      std::string(isFacebook ? "large_fb_like" : "large_tw_follow") + (i18n.language() == "ja" ? "_ja" : "");
  auto& activeBtn = banner.add<Image>(picture(poster)).named("activeBtn");
  // The size is meant for a screen 480 wide; at 600 the scale is 1.25 and the poster 406.25 wide.
  activeBtn.sized(325, 182.5).scaled(screen.visibleWidth() / 480);
  // The gold lines rule off the poster alone, and the cross sits on its corner.
  const Vec2 half = activeBtn.boundsInParent().size() / 2;
  // `half` is measured after scaling, so the lines match the poster's real width. At scale 1 they
  // lie at 91.25 + 8 = 99.25 above and below the centre.
  for (const double side : {-1, 1}) {
    banner.add<Image>(picture("line")).sized(2 * half.x, 2).at(0, side * (half.y + kRuleGap)).toBack();
  }
  engine::Assets& assets = stage().assets;
  auto& closeBtn = banner.add<Button>(assets.image(picture("btn_close_on")), assets.image(picture("btn_close_off")));
  closeBtn.sized(32, 32).at(half.x - kCloseInset, kCloseInset - half.y).named("closeBtn");

  answerWith(closeBtn, [this] { hide(); });
  answerWith(activeBtn, [this, isFacebook] {
    isFacebook ? like() : follow();
    hide();
  });
}

// The like is recorded as soon as the page has been requested; no answer from the network is
// awaited.
void LikeFollowController::like() {
  game.device.sharing.openUrl(game.config.keys.FACEBOOK.PAGE);
  db.setFacebookLiked();
  track("marketing:facebook");
}

void LikeFollowController::follow() {
  game.device.sharing.openUrl(game.config.keys.TWITTER.FOLLOW);
  db.setTwitterFollowed();
  track("marketing:twitter");
}

}  // namespace game
