#pragma once

#include <memory>

#include "engine/assets/Bitmap.h"

namespace engine {

/// Something that the renderer can turn into a texture. It is asked for its pixels when it is first drawn, so a game
/// that is not drawn decodes no picture, and the texture is freed when nothing holds the source any more.
class TextureSource : public std::enable_shared_from_this<TextureSource> {
public:
  virtual ~TextureSource() = default;

  /// The pixels at a density, in pixels per content unit.
  virtual Bitmap pixels(double density) const = 0;

  /// The lowest density worth asking for.
  virtual double lowestDensity() const { return 1; }

  /// True when the source is likely to be used again soon after its last holder let it go.
  virtual bool isWorthKeeping() const { return false; }
};

}  // namespace engine
