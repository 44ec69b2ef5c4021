/*
 * Builds a `photo` group around a placeholder image of the asked size. For a non-empty id it hands
 * that same group to the image loader, with the link from `FacebookHelper`.
 */
#include "game/scenes/ProfilePictures.h"

#include "engine/Stage.h"
#include "game/online/FacebookHelper.h"
#include "game/ui/Controls.h"
#include "game/ui/NetworkImages.h"

namespace game {

Group& ProfilePictures::add(Group& parent, const std::string& facebookId, double size) const {
  auto& photo = parent.add<Group>().named("photo");
  photo.add<Image>(parent.stage().assets.sheet(kStagesSheet)["nodisplay"]).sized(size, size);
  if (!facebookId.empty()) {
    images_.showProfilePicture(photo, facebook_.getImageLink(facebookId), facebookId, {}, {size, size});
  }
  return photo;
}

}  // namespace game
