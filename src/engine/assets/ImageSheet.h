#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class Assets;
class TextureSource;

/// A picture that can be shown: a frame of an image sheet or a whole file. An empty one shows nothing.
struct Frame {
  /// The frame's name, or the file's path.
  std::string name;
  std::shared_ptr<const TextureSource> source;

  /// The display size.
  Vec2 size;

  /// Where the packed picture lies inside the display size, measured from its top left corner.
  Box packed;

  /// Where the packed picture lies in the source, from 0 to 1.
  Box region{0, 0, 1, 1};

  explicit operator bool() const { return source != nullptr; }
};

/// Where one frame lies on its page, and in its untrimmed picture.
struct FrameRecord {
  int x, y, width, height;
  int sourceX, sourceY, sourceWidth, sourceHeight;
};

/// The frames of an atlas page, numbered from 1 in the byte order of their names.
struct AtlasDescriptor {
  struct Sheet {
    std::vector<FrameRecord> frames;
    int sheetContentWidth = 0;
    int sheetContentHeight = 0;
  };

  /// Nothing when the file is missing or malformed.
  static std::optional<AtlasDescriptor> load(const std::string& file);

  const Sheet& getSheet() const { return sheet; }
  std::optional<int> getFrameIndex(std::string_view name) const;

  Sheet sheet;
  std::map<std::string, int, std::less<>> frameIndex;
};

/// An atlas page with its descriptor. It is cheap to copy, and the page stays loaded while a sheet or frame holds it.
class ImageSheet {
public:
  /// The frame of that name. One that the atlas lacks is reported to `Assets::missing`, and is empty.
  Frame operator[](std::string_view name) const;

  /// For a frame that may be absent.
  std::optional<Frame> find(std::string_view name) const;

  const AtlasDescriptor& descriptor() const { return *descriptor_; }

private:
  friend class Assets;
  ImageSheet(const Assets& assets, const std::string& name, const AtlasDescriptor& descriptor,
             std::shared_ptr<const TextureSource> page)
      : assets_(&assets), name_(&name), descriptor_(&descriptor), page_(std::move(page)) {}

  const Assets* assets_;
  const std::string* name_;
  const AtlasDescriptor* descriptor_;
  std::shared_ptr<const TextureSource> page_;
};

}  // namespace engine
