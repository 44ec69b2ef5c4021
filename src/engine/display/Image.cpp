/*
 * Draws a frame centred on the local origin, stretched to the size that was set, if any.
 */
#include "engine/display/Image.h"

#include "engine/Stage.h"
#include "engine/render/Painter.h"

namespace engine {

Image::Image(Stage& stage, std::string_view path) : Image(stage, stage.assets.image(path)) {}

void Image::paint(Painter& painter, const PaintState& state) const {
  const Frame& shown = frame();
  if (!shown) return;
  const Vec2 size = size_.value_or(shown.size);
  const Vec2 stretch{size.x / shown.size.x, size.y / shown.size.y};
  // Frame coordinates start at the top left: a 50 by 50 frame sized 100 by 50 is stretched by (2,
  // 1) from (-50, -25).
  const Transform frameToPixels = state.transform * Transform{stretch.x, 0, 0, stretch.y, -size.x / 2, -size.y / 2};
  const TextureRef texture = painter.textureFor(*shown.source, frameToPixels);
  painter.quad(state, frameToPixels, shown.packed, texture, shown.region, tint);
}

}  // namespace engine
