#include "game/ui/NetworkImages.h"

#include "device/Files.h"
#include "device/Http.h"

namespace game {

/// A file that is no picture leaves the cache, so that it is asked for again.
std::optional<engine::Frame> NetworkImages::pictureIn(const std::filesystem::path& file) {
  auto picture = assets_.imageFromFile(file);
  if (!picture) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
  }
  return picture;
}

bool NetworkImages::showCached(Group& group, const std::filesystem::path& file, Vec2 center, Vec2 size) {
  const auto picture = pictureIn(file);
  if (picture) group.add<Image>(*picture).sized(size.x, size.y).at(center);
  return picture.has_value();
}

void NetworkImages::show(Group& group, const std::string& url, const std::string& fileName, Vec2 center, Vec2 size) {
  if (group.isRemoved() || !device::isPlainFileName(fileName)) return;
  const auto file = caches_ / fileName;
  if (showCached(group, file, center, size) || url.empty()) return;
  // Heard even when the group has gone meanwhile, so that what is no picture leaves the cache at once.
  http_.downloadPicture(url, file, scope_, [=, this, frame = Ref<Group>(group)](bool succeeded) {
    if (!succeeded) return;
    if (frame) {
      showCached(*frame, file, center, size);
    } else {
      pictureIn(file);
    }
  });
}

}  // namespace game
