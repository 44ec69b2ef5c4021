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
  /// Where `mayDrawOnWindow`, frames are drawn again in parts on the window itself wherever its driver says that it
  /// keeps them.
  Renderer(SDL_Renderer& renderer, bool mayDrawOnWindow);
  ~Renderer();

  /// Draws a frame on the window. `now` is the stage's clock, by which the pictures that nothing shows any more are
  /// let go.
  void draw(const Painter& painter, Millis now);

  /// Draws a frame again only where it changed. With areas, only they are drawn anew, which makes the same frame when
  /// they hold all that differs from the frame last shown: on the window itself where it still holds that frame, and
  /// otherwise on a canvas that keeps it, which is then copied onto the window. Where they are most of the frame, it
  /// is drawn whole onto the window as `draw` does.
  void drawKept(const Painter& painter, Millis now, const std::vector<Box>* areas);

  /// Whether the texture has been made, and is opaque all over.
  bool isOpaque(const TextureRef& texture) const;

  /// Reads back the frame last drawn, whether presented or not.
  void read(Bitmap& bitmap);

private:
  struct Variant {
    SdlPtr<SDL_Texture> texture;
    bool isOpaque = false;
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

  void drawLayers(const Painter& painter, Millis now);
  void drawLayer(const Layer& layer);
  /// Frames are drawn on a canvas of their own, so that they can be drawn again in parts, and then shown.
  void submitToCanvas(const DrawList& list);
  /// Clears each area of the target and draws the list's triangles that reach into it there.
  void drawParts(const DrawList& list, const std::vector<Box>& areas, bool isOnCanvas);
  void showCanvas();
  void keepStill(Target& target);
  void submit(const DrawList& list);
  SDL_Texture* textureOf(const TextureRef& reference);
  void freeUnused();

  struct CanvasCopy;
  struct WindowPixels;

  SDL_Renderer& renderer_;
  std::unique_ptr<CanvasCopy> canvasCopy_;
  std::unique_ptr<WindowPixels> windowPixels_;
  std::unordered_map<const TextureSource*, Texture> textures_;
  std::unordered_map<const Layer*, Target> targets_;
  SdlPtr<SDL_Texture> canvas_;
  Vec2 canvasSize_;
  bool isOnCanvas_ = false;
  bool isCanvasBehind_ = false;  ///< A frame has been drawn on the window since the canvas was.
  DrawList cut_, flipped_;
  long frame_ = 0;
  Millis now_{0};
  double density_ = 0;
};

}  // namespace engine
