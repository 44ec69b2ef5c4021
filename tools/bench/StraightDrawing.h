#pragma once

#include <map>

#include "engine/render/DrawList.h"
#include "engine/render/Sdl.h"

namespace bench {

/// The least that a frame could cost: its triangles handed straight to SDL, with no tree, no masks and no layers.
class StraightDrawing {
public:
  explicit StraightDrawing(SDL_Renderer& renderer) : renderer_(renderer) {}

  /// Takes over a painted frame, and uploads any texture that is new.
  void prepare(const engine::DrawList& frame);
  void draw() const;

private:
  struct Run {
    SDL_Texture* texture;
    std::vector<SDL_Vertex> vertices;
  };

  void append(const engine::DrawList& list, SDL_FPoint offset);
  SDL_Texture* textureOf(const engine::TextureRef& reference);

  SDL_Renderer& renderer_;
  std::vector<Run> runs_;
  std::map<std::pair<std::shared_ptr<const engine::TextureSource>, double>, engine::SdlPtr<SDL_Texture>> textures_;
};

}  // namespace bench
