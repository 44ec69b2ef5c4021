#pragma once

#include <functional>
#include <span>
#include <unordered_map>

#include "engine/base/Color.h"
#include "engine/display/DisplayObject.h"
#include "engine/render/DrawList.h"

namespace engine {

/// What an object inherits from the groups above it while the tree is drawn.
struct PaintState {
  Transform transform;  ///< From the object's coordinates to pixels.
  float alpha = 1;
  Blend blend{};
  Box clip;  ///< In pixels.

  PaintState clippedTo(const Box& box) const { return {transform, alpha, blend, clip.intersected(box)}; }
};

/// Turns the display tree into batches of triangles. It culls and clips them itself, and touches no graphics driver.
class Painter {
public:
  struct Corner {
    Vec2 point;
    Color color;
  };
  using Content = std::function<void(const PaintState&)>;

  /// Paints a frame in which the stage's visible area fills as much of `size` pixels as it can.
  void paint(const Stage& stage, Vec2 size);

  const DrawList& screen() const { return screen_; }

  /// The layers of the frame, each before any that shows it.
  const std::vector<Layer*>& layers() const { return usedLayers_; }

  /// The window's pixels per content unit.
  double contentScale() const { return contentScale_; }

  /// The pictures' pixels per content unit at that scale.
  double density() const { return density_; }

  /// The source at the display's resolution, or at a lower one where it is drawn so small that it would shimmer.
  TextureRef textureFor(const TextureSource& source, const Transform& toPixels) const;

  /// Shows a region of a texture in a box.
  void quad(const PaintState& state, const Transform& toPixels, const Box& box, const TextureRef& texture,
            const Box& region, Color tint);

  /// Fills a convex outline of the object's coordinates.
  void polygon(const PaintState& state, std::span<const Corner> corners);

  /// Paints content through a mask. `key` stands for the same content from frame to frame.
  void masked(const void* key, const Mask& mask, const Transform& maskToPixels, const PaintState& state,
              const Content& content);

  /// Paints content opaque, and then the result at the state's alpha.
  void flattened(const void* key, const PaintState& state, const Content& content);

private:
  /// Paints content into a layer that covers an area of pixels.
  TextureRef paintLayer(const void* key, const Box& area, const PaintState& state, const Content& content);
  void emit(std::span<const Vertex> outline, const Box& clip, const TextureRef& texture, Composite composite);

  DrawList screen_;
  DrawList* target_ = &screen_;
  std::unordered_map<const void*, Layer> layers_;
  std::vector<Layer*> usedLayers_;
  double contentScale_ = 1;
  double density_ = 1;
};

}  // namespace engine
