#include "game/scenes/social/SocialControls.h"

#include "game/online/FacebookHelper.h"
#include "game/scenes/Services.h"
#include "game/ui/Ui.h"

namespace game {

ShowPhoto profilePictures(Services& game) {
  return [&game](Group& group, const std::string& facebookId, double side) {
    const std::string link = game.facebook.getImageLink(facebookId);
    game.ui.networkImages.showProfilePicture(group, link, facebookId, {}, {side, side});
  };
}

Text& addLevelMark(Group& parent, int level) {
  return addText(parent, std::to_string(level), secondary(11, TITLECOLOR).outlined(1.5, kWhite));
}

FacebookButton::FacebookButton(engine::Stage& stage) : Fluent(stage) {
  const ImageSheet sheet = stage.assets.sheet("mainMenu/mainMenu_buttons");
  button = addButton(*this, sheet, "facebook_login2_on", "facebook_login2_off");
  addShineToButton(*button, kFacebookMask);
  caption = add<Group>().at(14, -2);
}

}  // namespace game
