#include "engine/render/Renderer.h"

#include "engine/assets/TextureSource.h"

namespace engine {
namespace {

// A picture that nothing shows any more is often wanted again soon: the next order, the dialog just closed. It is kept
// for a time of the stage's clock rather than for a count of frames, which come seldom while the window is hidden.
constexpr Millis kUnusedKept = 20s;

// Drawing from a texture that is also a target is slow under software GL, which would make every masked picture cost
// many times its size. A layer that has not changed for a second is copied once into a plain texture.
constexpr long kFramesBeforeStill = 60;

SDL_BlendMode blendModeOf(Composite composite) {
  const auto mode = [](SDL_BlendFactor source, SDL_BlendFactor target, SDL_BlendFactor targetAlpha) {
    return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, targetAlpha,
                                      SDL_BLENDOPERATION_ADD);
  };
  switch (composite) {
    case Composite::screen:
      return mode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
    case Composite::mask: return mode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_SRC_ALPHA);
    case Composite::over: break;
  }
  return mode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

SdlPtr<SDL_Texture> createTexture(SDL_Renderer& renderer, int access, int width, int height) {
  SdlPtr<SDL_Texture> texture(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, access, width, height));
  if (texture) SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

}  // namespace

void Renderer::draw(const Painter& painter, Millis now) {
  ++frame_;
  now_ = now;
  if (std::exchange(density_, painter.density()) != painter.density()) textures_.clear();
  for (const Layer* layer : painter.layers()) drawLayer(*layer);
  SDL_SetRenderTarget(&renderer_, nullptr);
  SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
  SDL_RenderClear(&renderer_);
  submit(painter.screen());
  freeUnused();
}

void Renderer::drawLayer(const Layer& layer) {
  Target& target = targets_[&layer];
  target.lastDrawn = frame_;
  if (const Vec2 size{layer.width, layer.height}; target.size != size) {
    target.texture = createTexture(renderer_, SDL_TEXTUREACCESS_TARGET, layer.width, layer.height);
    target.size = size;
  } else if (!layer.hasChanged) {
    if (!target.still && target.texture && frame_ - target.lastChanged >= kFramesBeforeStill) keepStill(target);
    return;
  }
  target.still.reset();
  target.lastChanged = frame_;
  if (!target.texture) return;
  SDL_SetRenderTarget(&renderer_, target.texture.get());
  SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 0);
  SDL_RenderClear(&renderer_);
  submit(layer.list);
}

void Renderer::keepStill(Target& target) {
  const auto width = static_cast<int>(target.size.x), height = static_cast<int>(target.size.y);
  Bitmap bitmap(width, height);
  target.lastChanged = frame_;  // A copy that failed is tried again only a second later.
  SDL_SetRenderTarget(&renderer_, target.texture.get());
  if (SDL_RenderReadPixels(&renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), width * 4) != 0) return;
  target.still = createTexture(renderer_, SDL_TEXTUREACCESS_STATIC, width, height);
  if (target.still) SDL_UpdateTexture(target.still.get(), nullptr, bitmap.pixels.data(), width * 4);
}

void Renderer::submit(const DrawList& list) {
  const Vertex* next = list.vertices.data();
  for (const Batch& batch : list.batches) {
    const Vertex* first = std::exchange(next, next + batch.count);
    SDL_Texture* texture = textureOf(batch.texture);
    if (texture) {
      SDL_SetTextureBlendMode(texture, blendModeOf(batch.composite));
    } else if (batch.texture == TextureRef{}) {
      SDL_SetRenderDrawBlendMode(&renderer_, blendModeOf(batch.composite));
    } else {
      continue;  // The driver could not make the texture.
    }
    constexpr int kStride = sizeof(Vertex);
    SDL_RenderGeometryRaw(&renderer_, texture, &first->x, kStride, reinterpret_cast<const SDL_Color*>(&first->r),
                          kStride, &first->u, kStride, batch.count, nullptr, 0, 0);
  }
}

SDL_Texture* Renderer::textureOf(const TextureRef& reference) {
  if (reference.layer) {
    const Target& target = targets_[reference.layer];
    return (target.still ? target.still : target.texture).get();
  }
  if (!reference.source) return nullptr;

  Texture& entry = textures_[reference.source];
  if (!entry.source) entry.source = reference.source->shared_from_this();
  const auto [place, isNew] = entry.byDensity.try_emplace(reference.density);
  Variant& variant = place->second;
  entry.lastDrawn = variant.lastDrawn = frame_;
  entry.lastUsed = now_;
  if (isNew) {
    const Bitmap bitmap = entry.source->pixels(reference.density);
    variant.texture = createTexture(renderer_, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
    if (variant.texture) SDL_UpdateTexture(variant.texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * 4);
  }
  return variant.texture.get();
}

void Renderer::freeUnused() {
  // A text has new pixels for every size at which it comes to rest, and a resized window passes through hundreds.
  for (auto& entry : textures_) {
    Texture& texture = entry.second;
    if (texture.source->isWorthKeeping()) continue;
    std::erase_if(texture.byDensity, [&](const auto& each) { return each.second.lastDrawn < texture.lastDrawn; });
  }
  std::erase_if(targets_, [this](const auto& entry) { return entry.second.lastDrawn != frame_; });
  std::erase_if(textures_, [this](const auto& entry) {
    const Texture& texture = entry.second;
    return texture.source.use_count() == 1 &&
           (!texture.source->isWorthKeeping() || now_ - texture.lastUsed > kUnusedKept);
  });
}

}  // namespace engine
