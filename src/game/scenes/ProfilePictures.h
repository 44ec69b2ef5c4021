#pragma once

#include <string>

#include "game/ui/Display.h"

namespace game {

class FacebookHelper;
class NetworkImages;

/// Draws people by their ids on the social network.
class ProfilePictures {
public:
  ProfilePictures(NetworkImages& images, const FacebookHelper& facebook) : images_(images), facebook_(facebook) {}

  /// A square picture. A silhouette stands in until it has arrived, and for a player without an id.
  Group& add(Group& parent, const std::string& facebookId, double size) const;

private:
  NetworkImages& images_;
  const FacebookHelper& facebook_;
};

}  // namespace game
