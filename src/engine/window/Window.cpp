#include "engine/window/Window.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <optional>

#include "engine/Stage.h"
#include "engine/assets/TextureSource.h"
#include "engine/base/Error.h"
#include "engine/render/Damage.h"
#include "engine/render/Renderer.h"

#ifdef __SANITIZE_ADDRESS__
/// Keeps the graphics driver loaded to the end: once it is unloaded, what its statics hold looks leaked.
extern "C" int dlclose(void*) noexcept {
  return 0;
}
#endif

namespace engine {
namespace {

[[noreturn]] void fail(const std::string& what) {
  throw FatalError(what + " (" + SDL_GetError() + ").");
}

Uint32 prepareVideo(bool isOffscreen) {
  if (isOffscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  return SDL_INIT_VIDEO;
}

SdlPtr<SDL_Window> openWindow(const SdlSubsystem& video, const WindowOptions& options) {
  if (!video.started()) fail("There is no display to open the window on");
  // Without a display SDL falls back on drawing to nowhere, and the game would run unseen.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    throw FatalError("There is no display to open the window on.");
  }
  SdlPtr<SDL_Window> window(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                             static_cast<int>(options.size.x), static_cast<int>(options.size.y),
                                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) fail("The game needs OpenGL, and could not open a window with it");
  if (!options.isOffscreen) SDL_SetWindowMinimumSize(window.get(), 285, 160);
  return window;
}

/// A software GL driver keeps every texture's pixels in the heap, and pictures come and go with the screens. After a
/// big block is let go glibc raises its threshold for mapping blocks apart, and the next pictures would fill the heap
/// in pieces that it cannot hand back; a fixed threshold keeps each big picture in a mapping of its own.
void mapBigBlocksApart() {
#ifdef __GLIBC__
  constexpr int kBigBlock = 256 * 1024;
  mallopt(M_MMAP_THRESHOLD, kBigBlock);
#endif
}

SdlPtr<SDL_Renderer> openRenderer(SDL_Window& window, bool isOffscreen) {
  mapBigBlocksApart();
  const Uint32 flags =
      SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (isOffscreen ? 0 : SDL_RENDERER_PRESENTVSYNC);
  SdlPtr<SDL_Renderer> renderer(SDL_CreateRenderer(&window, -1, flags));
  SDL_RendererInfo info{};
  if (!renderer || SDL_GetRendererInfo(renderer.get(), &info) != 0 || !(info.flags & SDL_RENDERER_ACCELERATED)) {
    fail("The game needs OpenGL, and could not draw with it");
  }
  return renderer;
}

void handleKey(Input& input, const SDL_KeyboardEvent& event) {
  const SDL_Keycode key = event.keysym.sym;
  const bool pastes =
      (key == SDLK_v && event.keysym.mod & KMOD_CTRL) || (key == SDLK_INSERT && event.keysym.mod & KMOD_SHIFT);
  if (key == SDLK_ESCAPE && !event.repeat) input.pressBackKey();
  if (key == SDLK_BACKSPACE) input.press(Key::backspace);
  if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && !event.repeat) input.press(Key::enter);
  if (pastes) input.type(SdlPtr<char>(SDL_GetClipboardText()).get());
}

}  // namespace

struct Window::Parts {
  explicit Parts(const WindowOptions& options)
      : video(prepareVideo(options.isOffscreen)),
        window(openWindow(video, options)),
        sdlRenderer(openRenderer(*window, options.isOffscreen)),
        renderer(*sdlRenderer, !options.usesCanvas) {}

  SdlSubsystem video;
  SdlPtr<SDL_Window> window;
  SdlPtr<SDL_Renderer> sdlRenderer;
  Painter painter;
  Renderer renderer;
  Vec2 pointer;

  /// The frame on the screen, while nothing else has been drawn since. Its sources are kept in being, so that an
  /// equal address in a later frame means the same picture.
  struct Shown {
    Vec2 size;
    DrawList screen;
    std::vector<std::shared_ptr<const TextureSource>> sources;
  };
  std::optional<Shown> shown;
  KeptFrame kept;
  std::vector<Box> drawnAreas;

  /// Whether the frame on the screen can be drawn anew in parts.
  bool isKept(Vec2 size) const { return shown && shown->size == size; }
};

Window::Window(const WindowOptions& options) : parts_(std::make_unique<Parts>(options)) {}

Window::~Window() = default;

Vec2 Window::pixelSize() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(&sdlRenderer(), &width, &height);
  return {width, height};
}

void Window::setIcon(const std::string& file) {
  if (const auto icon = Bitmap::load(file)) SDL_SetWindowIcon(parts_->window.get(), surfaceOver(*icon).get());
}

void Window::pumpEvents(Stage& stage) {
  const auto pointAt = [&](int x, int y) {
    int width = 1;
    SDL_GetWindowSize(parts_->window.get(), &width, nullptr);
    const Vec2 pixels = pixelSize();
    return parts_->pointer = stage.screen.fitInto(pixels).inverse()(Vec2{x, y} * (pixels.x / width));
  };

  // SDL reports a touch screen's first finger as the mouse too.
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        stage.input.touch(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::began : TouchPhase::ended,
                          pointAt(event.button.x, event.button.y));
        break;
      case SDL_MOUSEMOTION: stage.input.touch(TouchPhase::moved, pointAt(event.motion.x, event.motion.y)); break;
      case SDL_MOUSEWHEEL:
        if (const int notches = event.wheel.y - event.wheel.x) stage.input.wheel(parts_->pointer, notches);
        break;
      case SDL_KEYDOWN: handleKey(stage.input, event.key); break;
      case SDL_TEXTINPUT: stage.input.type(event.text.text); break;
      case SDL_WINDOWEVENT:
        // A window that was covered may have lost its pixels.
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED) parts_->shown.reset();
        setMinimized(stage, SDL_GetWindowFlags(parts_->window.get()) & SDL_WINDOW_MINIMIZED);
        break;
      case SDL_QUIT: closed.emit(); break;
      default: break;
    }
  }
}

void Window::setMinimized(Stage& stage, bool isMinimized) {
  if (std::exchange(isMinimized_, isMinimized) == isMinimized) return;
  stage.input.cancelTouch();
  (isMinimized ? minimized : restored).emit();
  stage.settle();
}

void Window::waitForEvent(int milliseconds) {
  SDL_WaitEventTimeout(nullptr, milliseconds);
}

void Window::draw(const Stage& stage) {
  parts_->shown.reset();
  parts_->painter.paint(stage, pixelSize());
  parts_->renderer.prepare(parts_->painter, stage.assets.prepared());
  parts_->renderer.draw(parts_->painter, stage.clock.now());
}

bool Window::show(const Stage& stage) {
  const Vec2 size = pixelSize();
  Painter& painter = parts_->painter;
  painter.paint(stage, size);
  parts_->renderer.prepare(painter, stage.assets.prepared());
  std::optional<Redraw> redraw;
  if (parts_->isKept(size)) {
    const Renderer& renderer = parts_->renderer;
    redraw = parts_->kept.next(
        parts_->shown->screen, painter.screen(), size,
        [&](const Batch& batch, const Box& region) { return renderer.isOpaque(batch.texture, region); });
    if (redraw->frame.empty()) {
      // A layer that has changed, if any, is hidden, and the screen shows this frame as it is.
      parts_->renderer.passOver(painter);
      remember(size);
      return false;
    }
    // Where most of the frame changed, drawing it whole costs less than drawing its parts again.
    if (redraw->area() > size.x * size.y / 2) redraw.reset();
  }
  auto& areas = parts_->drawnAreas;
  areas.clear();
  if (redraw) {
    for (const RedrawnPart& part : redraw->frame) areas.push_back(part.area);
  } else {
    parts_->kept.forget();
    areas.push_back(Box::at({}, size));
  }
  parts_->renderer.drawKept(painter, stage.clock.now(), redraw ? &*redraw : nullptr);
  parts_->renderer.present(areas);
  remember(size);
  return true;
}

void Window::remember(Vec2 size) {
  // Kept in the same memory from frame to frame.
  Parts::Shown& shown = parts_->shown ? *parts_->shown : parts_->shown.emplace();
  shown.size = size;
  shown.screen = parts_->painter.screen();
  shown.sources.clear();
  for (const Batch& batch : shown.screen.batches) {
    if (batch.texture.source) shown.sources.push_back(batch.texture.source->shared_from_this());
  }
}

void Window::present() {
  parts_->renderer.present({Box::at({}, pixelSize())});
}

Bitmap Window::capture() {
  const Vec2 size = pixelSize();
  Bitmap bitmap(static_cast<int>(size.x), static_cast<int>(size.y));
  parts_->renderer.read(bitmap);
  for (auto& pixel : bitmap.pixels) pixel.a = 255;
  return bitmap;
}

const Painter& Window::painter() const {
  return parts_->painter;
}

const std::vector<Box>& Window::drawnAreas() const {
  return parts_->drawnAreas;
}

SDL_Renderer& Window::sdlRenderer() const {
  return *parts_->sdlRenderer;
}

void reportFailure(const std::string& title, const std::string& message) {
  std::cerr << title << ": " << message << '\n';
  const bool isFromMenu =
      !isatty(STDERR_FILENO) && SDL_getenv("XDG_CURRENT_DESKTOP") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (isFromMenu) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

}  // namespace engine
