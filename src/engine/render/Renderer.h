#pragma once

#include <map>

#include "engine/assets/Bitmap.h"
#include "engine/base/Clock.h"
#include "engine/render/Painter.h"
#include "engine/render/Sdl.h"

namespace engine {

struct Redraw;
struct RedrawnPart;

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

  /// Draws a frame again only where it changed. With a redraw, only its parts are drawn anew, which makes the same
  /// frame when they hold all that differs from the frame last shown: on the window itself where it still holds that
  /// frame, and otherwise on a canvas that keeps it, which is then copied onto the window. Without, the frame is drawn
  /// whole onto the window as `draw` does, and what lies under what moves is drawn anew as the next redraws ask.
  void drawKept(const Painter& painter, Millis now, const Redraw* redraw);

  /// Makes the textures of pictures that are to be drawn soon, at the density of a picture drawn at its own size.
  void prepare(const Painter& painter, const std::vector<std::weak_ptr<const TextureSource>>& pictures);

  /// Takes note of a frame that is not drawn because nothing that it shows has changed: what its layers hold is drawn
  /// when a frame next shows it.
  void passOver(const Painter& painter);

  /// Whether the texture has been made, and is opaque wherever smooth scaling reads it for samples taken in the region,
  /// in texture coordinates.
  bool isOpaque(const TextureRef& texture, const Box& region) const;

  /// Shows the frame drawn on the window, of which only the areas differ from the frame shown before.
  void present(const std::vector<Box>& areas);

  /// Reads back the frame last drawn, whether presented or not.
  void read(Bitmap& bitmap);

private:
  /// Pictures are made for the painter's density, and made anew when it changes.
  void takeDensity(const Painter& painter);

  struct Variant {
    SdlPtr<SDL_Texture> texture;
    bool isOpaque = false;
    /// For a texture that is not, a sum of its cells of 4 by 4 texels that are not opaque all over, from the top left.
    std::vector<std::uint32_t> seeThrough;
    int columns = 0, rows = 0;
    int width = 0, height = 0;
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
    /// The layer has changed since it was last drawn, when nothing showed it.
    bool isBehind = false;
  };

  /// Draws the layers that have changed. With a redraw, only those that its parts show, counting each from its first
  /// triangle or, where `isFromStart`, from the first of the frame.
  void drawLayers(const Painter& painter, Millis now, const Redraw* redraw, bool isFromStart);
  void drawLayer(const Layer& layer, bool isShown);
  /// GL counts rows upwards on the screen and downwards in a target, so a target that keeps a frame is drawn upside
  /// down.
  void submitUpsideDown(const DrawList& list, double height);
  /// Where a frame is drawn again in parts.
  struct Kept {
    Vec2 size;
    bool isUpsideDown = false;
    bool hasUnder = false;  ///< Whether the pixels under what moves are kept.

    /// In SDL's rows of the target, or in GL's, which are counted from the bottom.
    SDL_Rect rectOf(const Box& area, bool isCountedUpwards) const;
  };
  void submit(const DrawList& list, const Kept& kept);
  /// Fills an area of the target with the frame's black.
  void clear(const Box& area, const Kept& kept);
  /// Draws the parts of the pixels under what moves that the redraw asks for on the target, and keeps a copy.
  void drawUnder(const DrawList& list, const std::vector<RedrawnPart>& parts, Kept& kept);
  /// Draws each part of the frame anew on the target: a copy of what lies under what moves there, then the triangles
  /// from the part's first on that reach into it.
  void drawParts(const DrawList& list, const std::vector<RedrawnPart>& parts, const Kept& kept);
  void showCanvas();
  void keepStill(Target& target);
  void submit(const DrawList& list);
  void submit(const Batch& batch, const Vertex* first);
  /// Draws a layer's list, each mask only where the content before it reaches.
  void submitLayer(const DrawList& list);
  SDL_Texture* textureOf(const TextureRef& reference);
  static void countSeeThrough(const Bitmap& bitmap, Variant& variant);
  void freeUnused();

  struct FramebufferCopy;
  struct WindowPixels;

  SDL_Renderer& renderer_;
  std::unique_ptr<FramebufferCopy> framebufferCopy_;
  std::unique_ptr<WindowPixels> windowPixels_;
  std::unordered_map<const TextureSource*, Texture> textures_;
  std::unordered_map<const Layer*, Target> targets_;
  SdlPtr<SDL_Texture> canvas_;
  Vec2 canvasSize_;
  /// The pixels under what moves, tile by tile, as the redraws have asked for them since the last frame drawn whole.
  SdlPtr<SDL_Texture> under_;
  Vec2 underSize_;
  bool isOnCanvas_ = false;
  bool isCanvasBehind_ = false;  ///< A frame has been drawn on the window since the canvas was.
  DrawList cut_, flipped_, copies_;
  long frame_ = 0;
  Millis now_{0};
  double density_ = 0;
};

}  // namespace engine
