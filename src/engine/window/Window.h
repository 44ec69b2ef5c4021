#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Bitmap.h"
#include "engine/base/Geometry.h"
#include "engine/base/Signal.h"

struct SDL_Renderer;

namespace engine {

class Painter;
class Stage;

struct WindowOptions {
  std::string title;
  Vec2 size{1140, 640};

  /// Draws without a display, for tests and screenshots.
  bool isOffscreen = false;

  /// Keeps each frame on a canvas of its own even where the window keeps its pixels from one frame to the next, as
  /// windows that do not promise that need.
  bool usesCanvas = false;
};

/// The desktop window: it shows a stage, letterboxed, and hands it the pointer and the keys.
class Window {
public:
  /// Throws `FatalError` when there is no display or no OpenGL.
  explicit Window(const WindowOptions& options);
  ~Window();

  /// In real pixels, which on a HiDPI screen are more than the size asked for.
  Vec2 pixelSize() const;

  void setIcon(const std::string& file);

  /// Hands every waiting event to the stage's input, or announces it.
  void pumpEvents(Stage& stage);

  /// Sleeps until an event is waiting, or for at most that long.
  void waitForEvent(int milliseconds);

  /// Draws a frame; `present` shows it, and `capture` reads back the frame last drawn.
  void draw(const Stage& stage);
  void present();
  Bitmap capture();

  /// Draws and presents a frame, unless it would be the same as the one on the screen. Says whether it presented.
  bool show(const Stage& stage);

  bool isMinimized() const { return isMinimized_; }

  /// The frame last drawn, and what drew it, for measuring.
  const Painter& painter() const;
  SDL_Renderer& sdlRenderer() const;

  /// The areas in pixels that the last call of `show` drew anew, which may be all of the frame or nothing.
  const std::vector<Box>& drawnAreas() const;

  Signal<> minimized, restored, closed;

private:
  /// Takes the frame just painted as the one on the screen, which what is drawn next is measured against.
  void remember(Vec2 size);

  struct Parts;

  void setMinimized(Stage& stage, bool isMinimized);

  std::unique_ptr<Parts> parts_;
  bool isMinimized_ = false;
};

/// Tells the player why the program ends: on the standard error and, for one started from a menu, in a message box.
void reportFailure(const std::string& title, const std::string& message);

}  // namespace engine
