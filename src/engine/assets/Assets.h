#pragma once

#include <set>

#include "engine/assets/ImageSheet.h"
#include "engine/assets/PictureFile.h"
#include "engine/base/Signal.h"

namespace engine {

class Mask;

/// The baked pictures. Paths are written as the game names them, "assets/images/...", from the folder that holds
/// "assets"; one that could lead out of that folder names nothing.
class Assets {
public:
  /// Throws `FatalError` when the folder holds no "assets".
  explicit Assets(std::string folder);

  /// An atlas by its folder and name, such as "game/game_ui". Its descriptor is read once.
  ImageSheet sheet(std::string_view name);
  bool sheetExists(std::string_view name) const;

  /// A single picture at its own size. One that does not exist is reported to `missing`, and is empty.
  Frame image(std::string_view path);
  bool imageExists(std::string_view path) { return sizeOf(path).has_value(); }

  /// A picture from anywhere on the disk, such as a download; nothing when the file is no picture.
  std::optional<Frame> imageFromFile(const std::string& file);

  /// A mask that does not exist is reported to `missing`, and is null.
  std::shared_ptr<const Mask> mask(std::string_view path);

  /// Asks for an atlas's page to be made ready for drawing with the window's next frame, while it is held, ahead of
  /// the frame that first shows it: a picture of a thousand pixels square takes longer to make than a frame may.
  void prepare(const ImageSheet& sheet);
  /// The pages asked for, of which those no longer held have expired.
  const std::vector<std::weak_ptr<const TextureSource>>& prepared() const { return prepared_; }

  /// Where an asset lies on the disk; empty for a path that is refused.
  std::string fileOf(std::string_view path) const;

  /// Names each atlas, frame or picture that was asked for and is not there.
  Signal<const std::string&> missing;

  /// Names each picture file that is there and could not be read, once, with the reason.
  Signal<const std::string&, const std::string&> unreadable;

private:
  template <class Value>
  using ByName = std::map<std::string, Value, std::less<>>;

  std::optional<Vec2> sizeOf(std::string_view path);
  std::shared_ptr<const TextureSource> picture(const std::string& path, double lowestDensity);

  /// Told by the pictures, which may outlive the assets.
  Unreadable complaint();

  std::string folder_;
  std::set<std::string, std::less<>> unreadable_;
  Scope scope_;
  ByName<AtlasDescriptor> descriptors_;
  ByName<std::optional<Vec2>> sizes_;
  ByName<std::weak_ptr<const TextureSource>> pictures_;
  ByName<std::shared_ptr<const Mask>> masks_;
  std::vector<std::weak_ptr<const TextureSource>> prepared_;
};

}  // namespace engine
