#pragma once

#include <filesystem>

#include "game/ui/Display.h"

namespace device {
class Http;
}

namespace game {

/// Pictures from the network, each downloaded once and then shown from the cache.
class NetworkImages {
public:
  NetworkImages(engine::Assets& assets, device::Http& http, std::filesystem::path caches)
      : assets_(assets), http_(http), caches_(std::move(caches)) {}

  /// Adds the picture to the group, now or when it has arrived. Nothing shows for a file name that could leave the
  /// cache, a failed download, or one that is no picture.
  void show(Group& group, const std::string& url, const std::string& fileName, Vec2 center, Vec2 size);

  /// The same for a person's picture, which is cached under their id.
  void showProfilePicture(Group& group, const std::string& url, const std::string& facebookId, Vec2 center, Vec2 size) {
    show(group, url, facebookId + ".png", center, size);
  }

private:
  std::optional<engine::Frame> pictureIn(const std::filesystem::path& file);
  bool showCached(Group& group, const std::filesystem::path& file, Vec2 center, Vec2 size);

  engine::Assets& assets_;
  device::Http& http_;
  std::filesystem::path caches_;
  engine::Scope scope_;
};

}  // namespace game
