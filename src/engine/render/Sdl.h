#pragma once

#include <SDL.h>

#include <memory>

namespace engine {

/// Frees each SDL object with its own function.
struct SdlFree {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(char* text) const { SDL_free(text); }
};

template <class Object>
using SdlPtr = std::unique_ptr<Object, SdlFree>;

struct Bitmap;

/// A surface over the bitmap's own pixels.
SdlPtr<SDL_Surface> surfaceOver(const Bitmap& bitmap);

/// Keeps one of SDL's subsystems started.
class SdlSubsystem {
public:
  explicit SdlSubsystem(Uint32 flag) : flag_(flag), started_(SDL_InitSubSystem(flag) == 0) {}
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;
  ~SdlSubsystem() {
    if (started_) SDL_QuitSubSystem(flag_);
  }

  bool started() const { return started_; }

private:
  Uint32 flag_;
  bool started_;
};

}  // namespace engine
