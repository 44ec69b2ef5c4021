#pragma once

#include <map>

#include "engine/assets/Bitmap.h"
#include "engine/base/Clock.h"
#include "engine/render/Painter.h"
#include "engine/render/Sdl.h"

namespace engine {

/// Hands a painter's batches to SDL, and keeps the textures that they need.
class Renderer {
public:
  explicit Renderer(SDL_Renderer& renderer) : renderer_(renderer) {}

  /// `now` is the stage's clock, by which the pictures that nothing shows any more are let go.
  void draw(const Painter& painter, Millis now);

private:
  struct Variant {
    SdlPtr<SDL_Texture> texture;
    long lastDrawn = 0;
  };
  struct Texture {
    std::shared_ptr<const TextureSource> source;
    std::map<double, Variant> byDensity;
    long lastDrawn = 0;
    Millis lastUsed{0};
  };
  struct Target {
    SdlPtr<SDL_Texture> texture;
    /// A plain copy of a layer that has kept still for a while, drawn in its place.
    SdlPtr<SDL_Texture> still;
    Vec2 size;
    long lastDrawn = 0;
    long lastChanged = 0;
  };

  void drawLayer(const Layer& layer);
  void keepStill(Target& target);
  void submit(const DrawList& list);
  SDL_Texture* textureOf(const TextureRef& reference);
  void freeUnused();

  SDL_Renderer& renderer_;
  std::unordered_map<const TextureSource*, Texture> textures_;
  std::unordered_map<const Layer*, Target> targets_;
  long frame_ = 0;
  Millis now_{0};
  double density_ = 0;
};

}  // namespace engine
