#include "engine/render/Renderer.h"

#include <SDL_egl.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ranges>
#include <string_view>
#include <unordered_set>

#include "engine/assets/TextureSource.h"
#include "engine/render/Damage.h"

namespace engine {
namespace {

// A picture that nothing shows any more is often wanted again soon: the next order, the dialog just closed. It is kept
// for a time of the stage's clock rather than for a count of frames, which come seldom while the window is hidden.
constexpr Millis kUnusedKept = 20s;

// Drawing from a texture that is also a target is slow under software GL, which would make every masked picture cost
// many times its size. A layer that has not changed for a second is copied once into a plain texture.
constexpr long kFramesBeforeStill = 60;

// What is seen through a picture is counted in cells of this many texels square.
constexpr int kCell = 4;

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

/// Where the triangles of a batch lie.
Box boundsOf(const DrawList& list, std::size_t first, int count) {
  Box box{1e9, 1e9, -1e9, -1e9};
  for (std::size_t i = first; i < first + static_cast<std::size_t>(count); ++i) {
    const Vertex& vertex = list.vertices[i];
    box = {std::min<double>(box.left, vertex.x), std::min<double>(box.top, vertex.y),
           std::max<double>(box.right, vertex.x), std::max<double>(box.bottom, vertex.y)};
  }
  return box;
}

/// Takes a function of GL, or of a library, from its address. False where there is none.
template <class Function>
bool loaded(Function& function, void* address) {
  function = reinterpret_cast<Function>(address);
  return function != nullptr;
}

template <class Function>
bool loadGl(Function& function, const char* name) {
  return loaded(function, SDL_GL_GetProcAddress(name));
}

SdlPtr<SDL_Texture> createTexture(SDL_Renderer& renderer, int access, int width, int height) {
  SdlPtr<SDL_Texture> texture(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, access, width, height));
  if (texture) SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

}  // namespace

/// Copies between the window and the targets that keep its pixels as GL copies, which software GL does as fast as
/// memory moves. Drawn as a texture, the canvas would cost as much as a picture that fills the window.
struct Renderer::FramebufferCopy {
  void(APIENTRY* getIntegerv)(GLenum, GLint*) = nullptr;
  GLboolean(APIENTRY* isEnabled)(GLenum) = nullptr;
  void(APIENTRY* enable)(GLenum) = nullptr;
  void(APIENTRY* disable)(GLenum) = nullptr;
  PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
  PFNGLBLITFRAMEBUFFERPROC blitFramebuffer = nullptr;
  void(APIENTRY* copyTexSubImage2D)(GLenum, GLint, GLint, GLint, GLint, GLint, GLsizei, GLsizei) = nullptr;
  bool isWorking = false;

  explicit FramebufferCopy(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(&renderer, &info) != 0 || std::strcmp(info.name, "opengl") != 0) return;
    isWorking = loadGl(getIntegerv, "glGetIntegerv") && loadGl(isEnabled, "glIsEnabled") &&
                loadGl(enable, "glEnable") && loadGl(disable, "glDisable") &&
                loadGl(bindFramebuffer, "glBindFramebuffer") && loadGl(blitFramebuffer, "glBlitFramebuffer") &&
                loadGl(copyTexSubImage2D, "glCopyTexSubImage2D");
  }

  bool works() const { return isWorking; }

  /// From the canvas, which is the target, onto the window.
  void operator()(SDL_Renderer& renderer, SDL_Texture& canvas, int width, int height) const {
    // SDL draws all targets of a size through one framebuffer, to which it attaches the target at hand.
    SDL_SetRenderTarget(&renderer, &canvas);
    SDL_RenderFlush(&renderer);
    GLint canvasFramebuffer = 0;
    getIntegerv(GL_FRAMEBUFFER_BINDING, &canvasFramebuffer);
    SDL_SetRenderTarget(&renderer, nullptr);
    SDL_RenderFlush(&renderer);
    // SDL keeps track of its clip, and finds it as it left it.
    const bool isClipped = isEnabled(GL_SCISSOR_TEST);
    if (isClipped) disable(GL_SCISSOR_TEST);
    bindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(canvasFramebuffer));
    blitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    bindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    if (isClipped) enable(GL_SCISSOR_TEST);
  }

  /// Copies areas of SDL's target, in GL's rows counted from the bottom, into the same places of a texture. False
  /// where the texture is not laid out as the target is.
  bool keep(SDL_Renderer& renderer, SDL_Texture& texture, const std::vector<SDL_Rect>& areas) const {
    SDL_RenderFlush(&renderer);
    float width = 0, height = 0;
    if (SDL_GL_BindTexture(&texture, &width, &height) != 0) return false;
    const bool isPlain = width == 1 && height == 1;
    for (const SDL_Rect& area : isPlain ? areas : std::vector<SDL_Rect>{}) {
      copyTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.x, area.y, area.w, area.h);
    }
    SDL_GL_UnbindTexture(&texture);
    return isPlain;
  }
};

/// Tells whether the window still holds the frame last presented, where its driver promises it: a buffer that is
/// drawn in place, which a swap leaves as it is, one that the driver is asked to keep through a swap, one whose age is
/// told, or one that is never swapped, as a driver that draws in software can copy the parts drawn again onto the
/// window instead.
struct Renderer::WindowPixels {
  enum class Kind { unknown, kept, eglAge, glxAge, copiedParts };
  Kind kind = Kind::unknown;
  void* eglLibrary = nullptr;
  EGLDisplay eglDisplay = EGL_NO_DISPLAY;
  EGLSurface eglSurface = EGL_NO_SURFACE;
  PFNEGLQUERYSURFACEPROC eglQuerySurface = nullptr;
  void* glxDisplay = nullptr;
  unsigned long (*glxCurrentDrawable)() = nullptr;
  void (*glxQueryDrawable)(void*, unsigned long, int, unsigned int*) = nullptr;
  void (*glxCopySubBuffer)(void*, unsigned long, int, int, int, int) = nullptr;

  WindowPixels(SDL_Renderer& renderer, bool isWanted) {
    SDL_RendererInfo info{};
    if (!isWanted || SDL_GetRendererInfo(&renderer, &info) != 0 || std::strcmp(info.name, "opengl") != 0) return;
    if (!fromEgl()) fromGlx();
  }

  ~WindowPixels() {
    if (eglLibrary) SDL_UnloadObject(eglLibrary);
  }

  WindowPixels(const WindowPixels&) = delete;
  WindowPixels& operator=(const WindowPixels&) = delete;

  /// Asked before anything is drawn on the window in a frame.
  bool holdLastFrame() const {
    switch (kind) {
      case Kind::kept:
      case Kind::copiedParts: return true;
      case Kind::eglAge: {
        EGLint age = 0;
        return eglQuerySurface(eglDisplay, eglSurface, EGL_BUFFER_AGE_EXT, &age) && age == 1;
      }
      case Kind::glxAge: {
        constexpr int kBackBufferAge = 0x20F4;
        unsigned int age = 0;
        glxQueryDrawable(glxDisplay, glxCurrentDrawable(), kBackBufferAge, &age);
        return age == 1;
      }
      case Kind::unknown: break;
    }
    return false;
  }

private:
  static bool names(const char* extensions, std::string_view name) {
    for (std::string_view rest = extensions ? extensions : ""; !rest.empty();) {
      const auto space = rest.find(' ');
      if (rest.substr(0, space) == name) return true;
      rest = space == std::string_view::npos ? std::string_view{} : rest.substr(space + 1);
    }
    return false;
  }

  bool fromEgl() {
    eglLibrary = SDL_LoadObject("libEGL.so.1");
    const auto load = [this](auto& function, const char* name) {
      return loaded(function, SDL_LoadFunction(eglLibrary, name));
    };
    PFNEGLGETCURRENTCONTEXTPROC currentContext = nullptr;
    PFNEGLGETCURRENTDISPLAYPROC currentDisplay = nullptr;
    PFNEGLGETCURRENTSURFACEPROC currentSurface = nullptr;
    PFNEGLQUERYSTRINGPROC queryString = nullptr;
    PFNEGLSURFACEATTRIBPROC surfaceAttrib = nullptr;
    if (!eglLibrary || !load(currentContext, "eglGetCurrentContext") || currentContext() == EGL_NO_CONTEXT ||
        !load(currentDisplay, "eglGetCurrentDisplay") || !load(currentSurface, "eglGetCurrentSurface") ||
        !load(eglQuerySurface, "eglQuerySurface") || !load(queryString, "eglQueryString") ||
        !load(surfaceAttrib, "eglSurfaceAttrib")) {
      return false;
    }
    eglDisplay = currentDisplay();
    eglSurface = currentSurface(EGL_DRAW);
    // Only a pbuffer tells its largest size, and a swap leaves a pbuffer as it is.
    EGLint largest = -1;
    EGLint behaviour = 0;
    // A pbuffer and a window that keeps its frame are both kept, and only a window without the buffer's age is asked
    // to keep it.
    // NOLINTNEXTLINE(bugprone-branch-clone)
    if (eglQuerySurface(eglDisplay, eglSurface, EGL_LARGEST_PBUFFER, &largest) && largest != -1) {
      kind = Kind::kept;
    } else if (names(queryString(eglDisplay, EGL_EXTENSIONS), "EGL_EXT_buffer_age")) {
      kind = Kind::eglAge;
    } else if (surfaceAttrib(eglDisplay, eglSurface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) &&
               eglQuerySurface(eglDisplay, eglSurface, EGL_SWAP_BEHAVIOR, &behaviour) &&
               behaviour == EGL_BUFFER_PRESERVED) {
      kind = Kind::kept;
    }
    return true;
  }

  void fromGlx() {
    void* (*currentDisplay)() = nullptr;
    void* (*currentContext)() = nullptr;
    int (*queryContext)(void*, void*, int, int*) = nullptr;
    const char* (*queryExtensions)(void*, int) = nullptr;
    if (!loadGl(currentContext, "glXGetCurrentContext") || !loadGl(currentDisplay, "glXGetCurrentDisplay") ||
        !loadGl(glxCurrentDrawable, "glXGetCurrentDrawable") || !loadGl(glxQueryDrawable, "glXQueryDrawable") ||
        !loadGl(queryContext, "glXQueryContext") || !loadGl(queryExtensions, "glXQueryExtensionsString") ||
        !currentContext()) {
      return;
    }
    glxDisplay = currentDisplay();
    constexpr int kScreen = 0x800C;
    int screen = 0;
    queryContext(glxDisplay, currentContext(), kScreen, &screen);
    const char* extensions = queryExtensions(glxDisplay, screen);
    if (names(extensions, "GLX_EXT_buffer_age")) {
      kind = Kind::glxAge;
    } else if (drawsInSoftware() && names(extensions, "GLX_MESA_copy_sub_buffer") &&
               loadGl(glxCopySubBuffer, "glXCopySubBufferMESA")) {
      kind = Kind::copiedParts;
    }
  }

  /// A GPU swaps frames for next to nothing, and in step with the display.
  static bool drawsInSoftware() {
    const auto getString = reinterpret_cast<const GLubyte*(APIENTRY*)(GLenum)>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
    const std::string_view renderer = name ? name : "";
    return renderer.find("llvmpipe") != std::string_view::npos || renderer.find("softpipe") != std::string_view::npos;
  }

public:
  /// Shows the areas of the frame on the window, where the driver copies parts of it there. False where it does not.
  bool present(SDL_Renderer& renderer, const std::vector<Box>& areas) const {
    if (kind != Kind::copiedParts) return false;
    SDL_RenderFlush(&renderer);
    int height = 0;
    SDL_GetRendererOutputSize(&renderer, nullptr, &height);
    const unsigned long drawable = glxCurrentDrawable();
    for (const Box& area : areas) {
      glxCopySubBuffer(glxDisplay, drawable, static_cast<int>(area.left), height - static_cast<int>(area.bottom),
                       static_cast<int>(area.width()), static_cast<int>(area.height()));
    }
    return true;
  }
};

Renderer::Renderer(SDL_Renderer& renderer, bool mayDrawOnWindow)
    : renderer_(renderer),
      framebufferCopy_(std::make_unique<FramebufferCopy>(renderer)),
      windowPixels_(std::make_unique<WindowPixels>(renderer, mayDrawOnWindow)) {}

Renderer::~Renderer() = default;

void Renderer::draw(const Painter& painter, Millis now) {
  drawLayers(painter, now, nullptr, true);
  isOnCanvas_ = false;
  SDL_SetRenderTarget(&renderer_, nullptr);
  SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
  SDL_RenderClear(&renderer_);
  submit(painter.screen());
  freeUnused();
}

void Renderer::drawKept(const Painter& painter, Millis now, const Redraw* redraw) {
  const bool isWindowKept = windowPixels_->holdLastFrame();
  int width = 0, height = 0;
  SDL_SetRenderTarget(&renderer_, nullptr);
  SDL_GetRendererOutputSize(&renderer_, &width, &height);
  const Vec2 size{width, height};
  if (!redraw) {
    if (underSize_ != size || !under_) {
      under_ = framebufferCopy_->works() ? createTexture(renderer_, SDL_TEXTUREACCESS_TARGET, width, height) : nullptr;
      if (under_) SDL_SetTextureScaleMode(under_.get(), SDL_ScaleModeNearest);
      underSize_ = size;
    }
    draw(painter, now);
    isCanvasBehind_ = true;
    return;
  }

  SDL_Texture* target = nullptr;
  bool isWhole = false;
  if (isWindowKept) {
    // The window holds the frame last shown, so the parts are drawn again on it, and nothing needs copying.
    isCanvasBehind_ = true;
  } else {
    isWhole = std::exchange(isCanvasBehind_, false);
    if (canvasSize_ != size || !canvas_) {
      canvas_ = createTexture(renderer_, SDL_TEXTUREACCESS_TARGET, width, height);
      canvasSize_ = size;
      isWhole = true;
    }
    target = canvas_.get();
    isWhole = isWhole || !target;
  }
  isOnCanvas_ = target != nullptr;
  Kept kept{size, target != nullptr, under_ && underSize_ == size};
  drawLayers(painter, now, isWhole ? nullptr : redraw, !kept.hasUnder);
  SDL_SetRenderTarget(&renderer_, target);
  const DrawList& screen = painter.screen();
  const bool hadUnder = kept.hasUnder;
  if (hadUnder) drawUnder(screen, redraw->under, kept);
  if (kept.hasUnder != hadUnder) {
    // Once the pixels under what moves cannot be kept, the parts are drawn from the frame's first triangle, which may
    // show any layer.
    for (const Layer* layer : painter.layers()) drawLayer(*layer, true);
    SDL_SetRenderTarget(&renderer_, target);
  }
  if (isWhole) {
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
    SDL_RenderClear(&renderer_);
    submit(screen, kept);
  } else {
    drawParts(screen, redraw->frame, kept);
  }
  if (target) showCanvas();
  freeUnused();
}

SDL_Rect Renderer::Kept::rectOf(const Box& area, bool isCountedUpwards) const {
  const double top = isCountedUpwards ? size.y - area.bottom : area.top;
  return {static_cast<int>(area.left), static_cast<int>(top), static_cast<int>(area.width()),
          static_cast<int>(area.height())};
}

void Renderer::submit(const DrawList& list, const Kept& kept) {
  if (kept.isUpsideDown) return submitUpsideDown(list, kept.size.y);
  submit(list);
}

void Renderer::clear(const Box& area, const Kept& kept) {
  const SDL_Rect rect = kept.rectOf(area, kept.isUpsideDown);
  // SDL clears the whole target whatever the clip, so the area is cleared by filling it.
  SDL_RenderSetClipRect(&renderer_, &rect);
  SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
  SDL_RenderFillRect(&renderer_, &rect);
}

void Renderer::drawUnder(const DrawList& list, const std::vector<RedrawnPart>& parts, Kept& kept) {
  if (parts.empty()) return;
  // Drawn on the target itself, so that they are its very pixels, and copied from there.
  std::vector<SDL_Rect> areas;
  for (const RedrawnPart& part : parts) {
    clear(part.area, kept);
    cutTo(list, part.area, cut_, 0, part.from);
    submit(cut_, kept);
    areas.push_back(kept.rectOf(part.area, true));
  }
  SDL_RenderSetClipRect(&renderer_, nullptr);
  if (!framebufferCopy_->keep(renderer_, *under_, areas)) under_.reset(), kept.hasUnder = false;
}

void Renderer::drawParts(const DrawList& list, const std::vector<RedrawnPart>& parts, const Kept& kept) {
  // What lies under what moves is copied pixel for pixel, all parts in one go. It is kept in GL's rows, which are
  // counted from the bottom.
  copies_.clear();
  for (const RedrawnPart& part : parts) {
    if (!kept.hasUnder || part.from == 0) {
      clear(part.area, kept);
      continue;
    }
    const auto corner = [&](double x, double y) {
      return Vertex{static_cast<float>(x),
                    static_cast<float>(kept.isUpsideDown ? kept.size.y - y : y),
                    255,
                    255,
                    255,
                    255,
                    static_cast<float>(x / kept.size.x),
                    static_cast<float>((kept.size.y - y) / kept.size.y)};
    };
    const Box& area = part.area;
    const Vertex a = corner(area.left, area.top), b = corner(area.right, area.top);
    const Vertex c = corner(area.right, area.bottom), d = corner(area.left, area.bottom);
    copies_.vertices.insert(copies_.vertices.end(), {a, b, c, a, c, d});
  }
  SDL_RenderSetClipRect(&renderer_, nullptr);
  if (!copies_.vertices.empty()) {
    SDL_SetTextureBlendMode(under_.get(), SDL_BLENDMODE_NONE);
    const Vertex& first = copies_.vertices.front();
    constexpr int kStride = sizeof(Vertex);
    SDL_RenderGeometryRaw(&renderer_, under_.get(), &first.x, kStride, reinterpret_cast<const SDL_Color*>(&first.r),
                          kStride, &first.u, kStride, static_cast<int>(copies_.vertices.size()), nullptr, 0, 0);
  }
  for (const RedrawnPart& part : parts) {
    const SDL_Rect rect = kept.rectOf(part.area, kept.isUpsideDown);
    SDL_RenderSetClipRect(&renderer_, &rect);
    cutTo(list, part.area, cut_, kept.hasUnder ? part.from : 0);
    submit(cut_, kept);
  }
  SDL_RenderSetClipRect(&renderer_, nullptr);
  // What was not drawn again is still shown, and so are its textures.
  for (const Batch& batch : list.batches) textureOf(batch.texture);
}

void Renderer::present(const std::vector<Box>& areas) {
  if (!windowPixels_->present(renderer_, areas)) SDL_RenderPresent(&renderer_);
}

void Renderer::read(Bitmap& bitmap) {
  SDL_SetRenderTarget(&renderer_, isOnCanvas_ ? canvas_.get() : nullptr);
  const SDL_Rect whole{0, 0, bitmap.width, bitmap.height};
  SDL_RenderReadPixels(&renderer_, &whole, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * 4);
  SDL_SetRenderTarget(&renderer_, nullptr);
  if (!isOnCanvas_) return;
  for (int top = 0, bottom = bitmap.height - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(bitmap.pixels.begin() + top * bitmap.width, bitmap.pixels.begin() + (top + 1) * bitmap.width,
                     bitmap.pixels.begin() + bottom * bitmap.width);
  }
}

void Renderer::takeDensity(const Painter& painter) {
  if (std::exchange(density_, painter.density()) != painter.density()) textures_.clear();
}

void Renderer::prepare(const Painter& painter, const std::vector<std::weak_ptr<const TextureSource>>& pictures) {
  takeDensity(painter);
  const double scale = painter.contentScale();
  for (const auto& picture : pictures) {
    if (const auto source = picture.lock()) textureOf(painter.textureFor(*source, Transform::scaling({scale, scale})));
  }
}

void Renderer::passOver(const Painter& painter) {
  for (const Layer* layer : painter.layers()) {
    if (const auto target = targets_.find(layer); target != targets_.end() && layer->hasChanged) {
      target->second.isBehind = true;
    }
  }
}

void Renderer::drawLayers(const Painter& painter, Millis now, const Redraw* redraw, bool isFromStart) {
  ++frame_;
  now_ = now;
  takeDensity(painter);
  // A layer that no part drawn again shows, directly or through another, is drawn when one next does.
  std::unordered_set<const Layer*> shown;
  if (redraw) {
    // A part of the frame draws its triangles from its first on, and one of the pixels under what moves those before.
    const auto isReached = [&](const DrawList& list, std::size_t first, int count) {
      const Box bounds = boundsOf(list, first, count);
      const std::size_t from = first / 3, to = (first + static_cast<std::size_t>(count)) / 3;
      const auto reaches = [&](const RedrawnPart& part) { return !part.area.intersected(bounds).empty(); };
      const auto isDrawn = [&](const RedrawnPart& part) { return (isFromStart || to > part.from) && reaches(part); };
      return std::ranges::any_of(redraw->frame, isDrawn) ||
             std::ranges::any_of(redraw->under,
                                 [&](const RedrawnPart& part) { return from < part.from && reaches(part); });
    };
    const auto showsOf = [&](const DrawList& list, bool isWhole) {
      std::size_t first = 0;
      for (const Batch& batch : list.batches) {
        if (batch.texture.layer && !shown.contains(batch.texture.layer) &&
            (isWhole || isReached(list, first, batch.count))) {
          shown.insert(batch.texture.layer);
        }
        first += static_cast<std::size_t>(batch.count);
      }
    };
    showsOf(painter.screen(), false);
    // A layer is made before the layers that show it.
    const auto& layers = painter.layers();
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
      if (shown.contains(*layer)) showsOf((*layer)->list, true);
    }
  }
  for (const Layer* layer : painter.layers()) drawLayer(*layer, !redraw || shown.contains(layer));
}

void Renderer::submitUpsideDown(const DrawList& list, double height) {
  // A triangle's edge that runs through the centres of pixels covers them on one side only. Drawn upside down, every
  // pixel is covered as it would be on the screen, and the target is shown the right way up.
  flipped_.vertices.assign(list.vertices.begin(), list.vertices.end());
  flipped_.batches = list.batches;
  for (Vertex& vertex : flipped_.vertices) vertex.y = static_cast<float>(height) - vertex.y;
  submit(flipped_);
}

void Renderer::showCanvas() {
  if (framebufferCopy_->works()) {
    return (*framebufferCopy_)(renderer_, *canvas_, static_cast<int>(canvasSize_.x), static_cast<int>(canvasSize_.y));
  }
  SDL_SetRenderTarget(&renderer_, nullptr);
  SDL_SetTextureBlendMode(canvas_.get(), SDL_BLENDMODE_NONE);
  SDL_RenderCopyEx(&renderer_, canvas_.get(), nullptr, nullptr, 0, nullptr, SDL_FLIP_VERTICAL);
}

void Renderer::drawLayer(const Layer& layer, bool isShown) {
  Target& target = targets_[&layer];
  target.lastDrawn = frame_;
  const Vec2 size{layer.width, layer.height};
  if (!isShown) {
    target.isBehind = target.isBehind || layer.hasChanged || target.size != size;
    return;
  }
  if (target.size != size) {
    target.texture = createTexture(renderer_, SDL_TEXTUREACCESS_TARGET, layer.width, layer.height);
    target.size = size;
  } else if (!layer.hasChanged && !target.isBehind) {
    if (!target.still && target.texture && frame_ - target.lastChanged >= kFramesBeforeStill) keepStill(target);
    return;
  }
  target.isBehind = false;
  target.still.reset();
  target.lastChanged = frame_;
  if (!target.texture) return;
  SDL_SetRenderTarget(&renderer_, target.texture.get());
  SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 0);
  SDL_RenderClear(&renderer_);
  submitLayer(layer.list);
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
  for (const Batch& batch : list.batches) submit(batch, std::exchange(next, next + batch.count));
}

void Renderer::submit(const Batch& batch, const Vertex* first) {
  SDL_Texture* texture = textureOf(batch.texture);
  if (texture) {
    SDL_SetTextureBlendMode(texture, blendModeOf(batch.composite));
  } else if (batch.texture == TextureRef{}) {
    SDL_SetRenderDrawBlendMode(&renderer_, blendModeOf(batch.composite));
  } else {
    return;  // The driver could not make the texture.
  }
  constexpr int kStride = sizeof(Vertex);
  SDL_RenderGeometryRaw(&renderer_, texture, &first->x, kStride, reinterpret_cast<const SDL_Color*>(&first->r), kStride,
                        &first->u, kStride, batch.count, nullptr, 0, 0);
}

void Renderer::submitLayer(const DrawList& list) {
  // A mask only takes away, so where the content before it left the layer clear it changes nothing. It is drawn only
  // over the whole pixels that the content reaches into, which spares most of a wide mask over a small shine.
  Box content{1e9, 1e9, -1e9, -1e9};
  std::size_t first = 0;
  for (const Batch& batch : list.batches) {
    const Vertex* vertices = list.vertices.data() + first;
    if (batch.composite != Composite::mask) {
      content = content.united(boundsOf(list, first, batch.count));
      submit(batch, vertices);
    } else if (content.left < content.right && content.top < content.bottom) {
      const int left = static_cast<int>(std::floor(content.left)), top = static_cast<int>(std::floor(content.top));
      const SDL_Rect reached{left, top, static_cast<int>(std::ceil(content.right)) - left,
                             static_cast<int>(std::ceil(content.bottom)) - top};
      SDL_RenderSetClipRect(&renderer_, &reached);
      submit(batch, vertices);
      SDL_RenderSetClipRect(&renderer_, nullptr);
    }
    first += static_cast<std::size_t>(batch.count);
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
    variant.isOpaque = std::ranges::all_of(bitmap.pixels, [](const Bitmap::Pixel& pixel) { return pixel.a == 255; });
    if (!variant.isOpaque) countSeeThrough(bitmap, variant);
    variant.texture = createTexture(renderer_, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
    if (variant.texture) SDL_UpdateTexture(variant.texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * 4);
  }
  return variant.texture.get();
}

void Renderer::countSeeThrough(const Bitmap& bitmap, Variant& variant) {
  variant.width = bitmap.width, variant.height = bitmap.height;
  variant.columns = (bitmap.width + kCell - 1) / kCell, variant.rows = (bitmap.height + kCell - 1) / kCell;
  const auto stride = static_cast<std::size_t>(variant.columns) + 1;
  auto& sums = variant.seeThrough;
  sums.assign(stride * static_cast<std::size_t>(variant.rows + 1), 0);
  std::vector<std::uint8_t> isSeeThrough(static_cast<std::size_t>(variant.columns * variant.rows));
  const auto cellOf = [&](int row, int column) {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(variant.columns) + static_cast<std::size_t>(column);
  };
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (bitmap.at(x, y).a != 255) isSeeThrough[cellOf(y / kCell, x / kCell)] = 1;
    }
  }
  for (int row = 0; row < variant.rows; ++row) {
    for (int column = 0; column < variant.columns; ++column) {
      const auto at = [&](int r, int c) -> std::uint32_t& {
        return sums[static_cast<std::size_t>(r) * stride + static_cast<std::size_t>(c)];
      };
      at(row + 1, column + 1) =
          isSeeThrough[cellOf(row, column)] + at(row, column + 1) + at(row + 1, column) - at(row, column);
    }
  }
}

bool Renderer::isOpaque(const TextureRef& texture, const Box& region) const {
  const auto entry = textures_.find(texture.source);
  if (entry == textures_.end()) return false;
  const auto found = entry->second.byDensity.find(texture.density);
  if (found == entry->second.byDensity.end() || !found->second.texture) return false;
  const Variant& variant = found->second;
  if (variant.isOpaque) return true;
  if (variant.seeThrough.empty()) return false;
  // Smooth scaling reads the two texels whose centres lie on either side of a sample, and one alone at its centre,
  // give or take a weight too small to show.
  constexpr double kNegligible = 1e-3;
  const auto first = [](double at, int size) {
    return std::clamp(static_cast<int>(std::floor(at * size - 0.5 + kNegligible)), 0, size - 1) / kCell;
  };
  const auto last = [](double at, int size) {
    return std::clamp(static_cast<int>(std::ceil(at * size - 0.5 - kNegligible)), 0, size - 1) / kCell;
  };
  const int left = first(region.left, variant.width), right = last(region.right, variant.width);
  const int top = first(region.top, variant.height), bottom = last(region.bottom, variant.height);
  const auto stride = static_cast<std::size_t>(variant.columns) + 1;
  const auto sum = [&](int row, int column) {
    return variant.seeThrough[static_cast<std::size_t>(row) * stride + static_cast<std::size_t>(column)];
  };
  return sum(bottom + 1, right + 1) - sum(top, right + 1) - sum(bottom + 1, left) + sum(top, left) == 0;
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
