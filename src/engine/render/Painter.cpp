/*
 * Walks the stage's tree and turns what its objects ask for into lists of clipped triangles, one
 * for the screen and one for each layer. The root is handed the painter and a state; quads and
 * polygons end in `emit`, which appends to whichever list `target_` points at. Masked or flattened
 * content points it at a layer's list for a while, and the finished layer is then shown as a
 * texture in the outer list. Layers outlive the frame, so that one whose list comes out the same
 * again is known to be unchanged.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Stage.h"
#include "engine/assets/PictureFile.h"

namespace engine {
namespace {

// The channels are multiplied by the alpha here, once. White at alpha 0.5 gives 128 in all four
// bytes; with `Blend::add` the alpha byte is 0, so that `over` takes nothing from the target. Only
// the colour is clamped, so `alpha` itself must lie between 0 and 1.
Vertex colored(Color color, float alpha, Blend blend) {
  alpha *= std::clamp(color.a, 0.f, 1.f) * 255;
  const auto byte = [alpha](float channel) {
    return static_cast<std::uint8_t>(std::clamp(channel, 0.f, 1.f) * alpha + 0.5f);
  };
  return {0, 0, byte(color.r), byte(color.g), byte(color.b), blend == Blend::add ? std::uint8_t{0} : byte(1), 0, 0};
}

Vertex placed(Vertex vertex, Vec2 pixel, Vec2 texel = {}) {
  vertex.x = static_cast<float>(pixel.x);
  vertex.y = static_cast<float>(pixel.y);
  vertex.u = static_cast<float>(texel.x);
  vertex.v = static_cast<float>(texel.y);
  return vertex;
}

std::array<Vertex, 4> quadOf(Vertex color, const Transform& toPixels, const Box& box, const Box& region) {
  return {placed(color, toPixels(Vec2{box.left, box.top}), {region.left, region.top}),
          placed(color, toPixels(Vec2{box.right, box.top}), {region.right, region.top}),
          placed(color, toPixels(Vec2{box.right, box.bottom}), {region.right, region.bottom}),
          placed(color, toPixels(Vec2{box.left, box.bottom}), {region.left, region.bottom})};
}

Composite compositeOf(Blend blend) {
  return blend == Blend::screen ? Composite::screen : Composite::over;
}

// Mixing the bytes linearly is right because the colours are premultiplied. `share` must lie
// between 0 and 1 for them to stay in range.
Vertex between(const Vertex& from, const Vertex& to, float share) {
  const auto mixed = [&](auto Vertex::*field) { return from.*field + (to.*field - from.*field) * share; };
  const auto byte = [&](std::uint8_t Vertex::*field) { return static_cast<std::uint8_t>(mixed(field) + 0.5f); };
  return {mixed(&Vertex::x), mixed(&Vertex::y), byte(&Vertex::r),  byte(&Vertex::g),
          byte(&Vertex::b),  byte(&Vertex::a),  mixed(&Vertex::u), mixed(&Vertex::v)};
}

/// Cuts off the part of a convex outline in which `side` * (axis - edge) is negative.
void cut(std::vector<Vertex>& outline, float Vertex::*axis, double edge, float side) {
  std::vector<Vertex> kept;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vertex& from = outline[i];
    const Vertex& to = outline[(i + 1) % outline.size()];
    const float fromInside = side * (from.*axis - static_cast<float>(edge));
    const float toInside = side * (to.*axis - static_cast<float>(edge));
    if (fromInside >= 0) kept.push_back(from);
    // The signs differ here, so the divisor is never zero. From x = -2 to x = 6 with the edge at
    // 0, the share is -2 / -8 = 0.25, which gives x = 0. A corner right on the edge before one
    // outside is added twice, which only makes a triangle without area.
    if ((fromInside < 0) != (toInside < 0)) kept.push_back(between(from, to, fromInside / (fromInside - toInside)));
  }
  outline = std::move(kept);
}

// Rounds outwards, so that no pixel touched is lost: 2.3 to 7.1 becomes 2 to 8.
Box wholePixels(const Box& box) {
  return {std::floor(box.left), std::floor(box.top), std::ceil(box.right), std::ceil(box.bottom)};
}

Box boundsOf(std::span<const Vertex> vertices) {
  if (vertices.empty()) return {};
  const auto [left, right] = std::ranges::minmax(vertices, {}, &Vertex::x);
  const auto [top, bottom] = std::ranges::minmax(vertices, {}, &Vertex::y);
  return {left.x, top.y, right.x, bottom.y};
}

}  // namespace

void Painter::paint(const Stage& stage, Vec2 size) {
  const Transform toPixels = stage.screen.fitInto(size);
  contentScale_ = toPixels.a;
  density_ = stage.screen.densityAt(contentScale_);
  screen_.clear();
  usedLayers_.clear();
  for (auto& [key, layer] : layers_) layer.isUsed = false;

  stage.root().draw(*this, {toPixels, 1, Blend::normal, toPixels(stage.screen.visible())});
  // Pointers to the layers that stay remain valid, as erasing from an unordered_map moves no other
  // entry.
  std::erase_if(layers_, [](const auto& entry) { return !entry.second.isUsed; });
}

TextureRef Painter::textureFor(const TextureSource& source, const Transform& toPixels) const {
  // Linear filtering stays smooth down to about half a texture's size.
  constexpr double kSmallest = 0.49;
  // With a density of 2 and a scale of 0.9, 0.9 < 0.98 halves it to 1, and 0.9 < 0.49 ends the
  // loop. Going by halves keeps the densities few, and each one costs the renderer a texture of
  // its own.
  const double scale = toPixels.scale();
  double density = density_;
  while (scale < density * kSmallest && density > source.lowestDensity()) density /= 2;
  return {&source, density};
}

void Painter::quad(const PaintState& state, const Transform& toPixels, const Box& box, const TextureRef& texture,
                   const Box& region, Color tint) {
  emit(quadOf(colored(tint, state.alpha, state.blend), toPixels, box, region), state.clip, texture,
       compositeOf(state.blend));
}

// The corners must be convex and at least one, since `emit` reads the first unasked and fans the
// triangles out from it.
void Painter::polygon(const PaintState& state, std::span<const Corner> corners) {
  std::vector<Vertex> outline;
  outline.reserve(corners.size());
  for (const auto& [point, color] : corners) {
    outline.push_back(placed(colored(color, state.alpha, state.blend), state.transform(point)));
  }
  emit(outline, state.clip, {}, compositeOf(state.blend));
}

void Painter::masked(const void* key, const Mask& mask, const Transform& maskToPixels, const PaintState& state,
                     const Content& content) {
  // An upright window only narrows the clip, which spares a layer.
  if (mask.window() && maskToPixels.isUpright()) return content(state.clippedTo(maskToPixels(*mask.window())));

  const Box area = wholePixels(maskToPixels(mask.bounds()).intersected(state.clip));
  if (area.empty()) return;
  const Vertex opaque = colored(kWhite, 1, Blend::normal);
  Box drawn;
  const TextureRef layer = paintLayer(key, area, state, [&](const PaintState& inside) {
    content(inside);
    // Measured before the mask's quad is added, which would otherwise count as content. The bounds
    // are in the layer's pixels and are moved back to the outer target's.
    drawn = wholePixels(Transform::translation(area.corner())(boundsOf(target_->vertices)));
    const Transform maskToLayer = Transform::translation(-area.corner()) * maskToPixels;
    emit(quadOf(opaque, maskToLayer, mask.bounds(), {0, 0, 1, 1}), inside.clip, {&mask, density_}, Composite::mask);
  });

  if (drawn.empty()) return;

  // Only what lies under the mask's own quad has been masked, so only that is shown. A mask may be far larger than
  // its content, and the empty rest would cost as much to draw.
  auto corners = quadOf(colored(kWhite, state.alpha, state.blend), maskToPixels, mask.bounds(), {});
  for (Vertex& corner : corners) {
    // With an area from 10 to 30, a corner at 15 gets u = 0.25. Corners outside the area get
    // values beyond 0 to 1, which the clip to the area below brings back into range.
    corner.u = static_cast<float>((corner.x - area.left) / area.width());
    corner.v = static_cast<float>((corner.y - area.top) / area.height());
  }
  emit(corners, state.clip.intersected(area).intersected(drawn), layer, compositeOf(state.blend));
}

void Painter::flattened(const void* key, const PaintState& state, const Content& content) {
  const Box area = wholePixels(state.clip);
  // The area is in pixels already, hence the identity transform. The layer is complete, and
  // `target_` restored, before the quad is emitted.
  if (!area.empty()) quad(state, {}, area, paintLayer(key, area, state, content), {0, 0, 1, 1}, kWhite);
}

// A key may be used for one layer only in a frame: a second use would overwrite the list that the
// first is shown from.
TextureRef Painter::paintLayer(const void* key, const Box& area, const PaintState& state, const Content& content) {
  // The reference survives layers that the content adds to the map, since a rehash does not move
  // its entries.
  Layer& layer = layers_[key];
  std::swap(layer.list, layer.previousList);
  layer.list.clear();

  DrawList* const outer = std::exchange(target_, &layer.list);
  // The area's corner becomes the layer's origin, so content that moves together with its area by
  // whole pixels can leave the list equal. Alpha and blend start afresh, as they are applied when
  // the layer is shown.
  content({Transform::translation(-area.corner()) * state.transform, 1, Blend::normal, Box::at({}, area.size())});
  target_ = outer;

  // Compared before the old size is overwritten and before the old sources are let go, so that no
  // new source can have taken the address of one in the previous list.
  layer.hasChanged = Vec2{layer.width, layer.height} != area.size() || layer.list != layer.previousList;
  layer.width = static_cast<int>(area.width());
  layer.height = static_cast<int>(area.height());
  layer.sources.clear();
  for (const Batch& batch : layer.list.batches) {
    if (batch.texture.source) layer.sources.push_back(batch.texture.source->shared_from_this());
    // The list holds only the inner layer's address, which stays equal when its picture changes.
    // Inner layers are finished by now, so their flag is this frame's.
    if (batch.texture.layer && batch.texture.layer->hasChanged) layer.hasChanged = true;
  }
  layer.isUsed = true;
  // Added after its content, so that inner layers come before the one that shows them.
  usedLayers_.push_back(&layer);
  return {.layer = &layer};
}

void Painter::emit(std::span<const Vertex> outline, const Box& clip, const TextureRef& texture, Composite composite) {
  float left = outline[0].x, right = left, top = outline[0].y, bottom = top;
  for (const Vertex& vertex : outline) {
    left = std::min(left, vertex.x), right = std::max(right, vertex.x);
    top = std::min(top, vertex.y), bottom = std::max(bottom, vertex.y);
  }
  // An outline that merely touches the clip's edge covers nothing and is dropped.
  if (!(right > clip.left && left < clip.right && bottom > clip.top && top < clip.bottom)) return;

  std::vector<Vertex> clipped;
  if (left < clip.left || right > clip.right || top < clip.top || bottom > clip.bottom) {
    clipped.assign(outline.begin(), outline.end());
    cut(clipped, &Vertex::x, clip.left, 1);
    cut(clipped, &Vertex::x, clip.right, -1);
    cut(clipped, &Vertex::y, clip.top, 1);
    cut(clipped, &Vertex::y, clip.bottom, -1);
    // The bounds can overlap the clip while the outline itself passes by its corner, and then
    // nothing is left.
    if (clipped.size() < 3) return;
    outline = clipped;
  }

  auto& batches = target_->batches;
  // Only the last batch can be extended, as joining an earlier one would change the order of
  // drawing.
  if (batches.empty() || batches.back().texture != texture || batches.back().composite != composite) {
    batches.push_back({texture, composite, 0});
  }
  const auto add = [this](Vertex vertex) {
    // Rounding can leave a coordinate a hair outside the texture, for which SDL would refuse the whole batch.
    vertex.u = std::clamp(vertex.u, 0.f, 1.f);
    vertex.v = std::clamp(vertex.v, 0.f, 1.f);
    target_->vertices.push_back(vertex);
  };
  // A fan from the first corner: four corners give 0 1 2 and 0 2 3, six vertices. The count below
  // must match what is added, because the renderer finds each batch's vertices by summing the
  // counts before it.
  for (std::size_t i = 2; i < outline.size(); ++i) add(outline[0]), add(outline[i - 1]), add(outline[i]);
  batches.back().count += 3 * static_cast<int>(outline.size() - 2);
}

}  // namespace engine
