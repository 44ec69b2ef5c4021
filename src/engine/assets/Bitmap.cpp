#include "engine/assets/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/render/Sdl.h"

namespace engine {

SdlPtr<SDL_Surface> surfaceOver(const Bitmap& bitmap) {
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): the surface is only ever read, as the source of a copy.
  auto* pixels = const_cast<Bitmap::Pixel*>(bitmap.pixels.data());
  return SdlPtr<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(pixels, bitmap.width, bitmap.height, 32,
                                                                bitmap.width * 4, SDL_PIXELFORMAT_RGBA32));
}

std::optional<Bitmap> Bitmap::load(const std::string& file) {
  SdlPtr<SDL_Surface> surface(IMG_Load(file.c_str()));
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return std::nullopt;

  Bitmap bitmap(surface->w, surface->h);
  Pixel* target = bitmap.pixels.data();
  for (int y = 0; y < bitmap.height; ++y) {
    const auto* source = static_cast<const std::uint8_t*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch;
    for (int x = 0; x < bitmap.width; ++x, source += 4) {
      const auto faded = [source](int channel) { return std::uint8_t((source[channel] * source[3] + 127) / 255); };
      *target++ = {faded(0), faded(1), faded(2), source[3]};
    }
  }
  return bitmap;
}

bool Bitmap::savePng(const std::string& file) const {
  return IMG_SavePNG(surfaceOver(*this).get(), file.c_str()) == 0;
}

Bitmap Bitmap::halved() const {
  Bitmap half((width + 1) / 2, (height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      const int right = std::min(2 * x + 1, width - 1);
      const int below = std::min(2 * y + 1, height - 1);
      const auto mean = [&](std::uint8_t Pixel::*channel) {
        return std::uint8_t((at(2 * x, 2 * y).*channel + at(right, 2 * y).*channel + at(2 * x, below).*channel +
                             at(right, below).*channel + 2) /
                            4);
      };
      half.at(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
    }
  }
  return half;
}

}  // namespace engine
