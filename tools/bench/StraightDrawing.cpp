/*
 * Flattens a painted frame into runs of triangles that SDL can draw without the engine's renderer.
 * prepare() rebuilds the runs and fills the texture cache; draw() only submits them, so it can be
 * timed alone and repeated. The runs borrow their textures from the cache, which keeps them as
 * long as this object lives.
 */
#include "bench/StraightDrawing.h"

#include <span>

#include "engine/assets/TextureSource.h"

namespace bench {

using namespace engine;

void StraightDrawing::prepare(const DrawList& frame) {
  runs_.clear();
  append(frame, {});
}

void StraightDrawing::append(const DrawList& list, SDL_FPoint offset) {
  std::span<const Vertex> rest = list.vertices;
  for (const Batch& batch : list.batches) {
    const auto vertices = rest.first(batch.count);
    // Advanced before any skip, or the later batches would read the wrong vertices.
    rest = rest.subspan(batch.count);
    if (batch.composite == Composite::mask) continue;
    if (const Layer* layer = batch.texture.layer) {
      const Vertex& corner = vertices.front();
      // Finds the layer's origin from any one vertex: x 150 at u 0.25 of a layer 200 wide puts its
      // left edge at 100.
      append(layer->list,
             {offset.x + corner.x - corner.u * layer->width, offset.y + corner.y - corner.v * layer->height});
      continue;
    }
    SDL_Texture* texture = textureOf(batch.texture);
    // Only neighbouring batches are merged, which keeps the painting order.
    if (runs_.empty() || runs_.back().texture != texture) runs_.push_back({texture, {}});
    for (const Vertex& v : vertices) {
      runs_.back().vertices.push_back({{offset.x + v.x, offset.y + v.y}, {v.r, v.g, v.b, v.a}, {v.u, v.v}});
    }
  }
}

SDL_Texture* StraightDrawing::textureOf(const TextureRef& reference) {
  if (!reference.source) return nullptr;
  // The key shares ownership of the source, so its address cannot be reused for another while the
  // entry exists.
  auto& texture = textures_[{reference.source->shared_from_this(), reference.density}];
  if (!texture) {
    const Bitmap bitmap = reference.source->pixels(reference.density);
    texture.reset(SDL_CreateTextureFromSurface(&renderer_, surfaceOver(bitmap).get()));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  }
  return texture.get();
}

void StraightDrawing::draw() const {
  SDL_RenderClear(&renderer_);
  for (const auto& [texture, vertices] : runs_) {
    SDL_RenderGeometry(&renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
  }
}

}  // namespace bench
