/*
 * Builds small pieces that the friends' dialogs share and leaves their placing to the caller.
 */
#include "game/scenes/social/SocialControls.h"

namespace game {

Text& addLevelMark(Group& parent, int level) {
  return addText(parent, std::to_string(level), secondary(12, TITLECOLOR).outlined(1.5, kWhite));
}

FacebookButton::FacebookButton(engine::Stage& stage) : Fluent(stage) {
  const ImageSheet sheet = stage.assets.sheet(kButtonsSheet);
  button = addButton(*this, sheet, "facebook_login2_on", "facebook_login2_off");
  addShineToButton(*button, kFacebookMask);
  // Added after the button, so that what the dialog puts into it is drawn on top.
  caption = add<Group>().at(14, -2);
}

}  // namespace game
