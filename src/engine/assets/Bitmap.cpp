#include "engine/assets/Bitmap.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/render/Sdl.h"

namespace engine {

SdlPtr<SDL_Surface> surfaceOver(const Bitmap& bitmap) {
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): the surface is only ever read, as the source of a copy.
  auto* pixels = const_cast<Bitmap::Pixel*>(bitmap.pixels.data());
  return SdlPtr<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(pixels, bitmap.width, bitmap.height, 32,
                                                                bitmap.width * 4, SDL_PIXELFORMAT_RGBA32));
}

namespace {

/// Beyond any texture that a picture of the game could become. A file may claim any size in a few bytes, and the
/// pixels are made room for before they are read.
constexpr png_uint_32 kLargestSide = 8192;

std::uint8_t faded(std::uint8_t channel, std::uint8_t alpha) {
  return std::uint8_t((channel * alpha + 127) / 255);
}

/// Through libpng's own reader, which keeps its complaints in the image record instead of printing them.
std::optional<Bitmap> loadPng(const std::string& file, std::string* problem) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  std::vector<std::uint8_t> straight;
  bool read = png_image_begin_read_from_file(&image, file.c_str()) != 0;
  if (read && std::max(image.width, image.height) > kLargestSide) {
    std::snprintf(image.message, sizeof image.message, "larger than %u pixels", kLargestSide);
    read = false;
  }
  if (read) {
    image.format = PNG_FORMAT_RGBA;
    // Deep samples that say nothing of their gamma are shades like any others, not light to be brightened.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    straight.resize(PNG_IMAGE_SIZE(image));
    read = png_image_finish_read(&image, nullptr, straight.data(), 0, nullptr) != 0;
  }
  if (!read) {
    if (problem) *problem = image.message;
    png_image_free(&image);
    return std::nullopt;
  }

  Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
  const std::uint8_t* source = straight.data();
  for (Bitmap::Pixel& pixel : bitmap.pixels) {
    pixel = {faded(source[0], source[3]), faded(source[1], source[3]), faded(source[2], source[3]), source[3]};
    source += 4;
  }
  return bitmap;
}

bool startsAsPng(const std::string& file) {
  std::array<png_byte, 8> signature{};
  std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(signature.data()), signature.size());
  return png_sig_cmp(signature.data(), 0, signature.size()) == 0;
}

}  // namespace

std::optional<Bitmap> Bitmap::load(const std::string& file, std::string* problem) {
  if (std::error_code error; !std::filesystem::is_regular_file(file, error)) return std::nullopt;
  if (startsAsPng(file)) return loadPng(file, problem);

  SdlPtr<SDL_Surface> surface(IMG_Load(file.c_str()));
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) {
    if (problem) *problem = SDL_GetError();
    return std::nullopt;
  }

  Bitmap bitmap(surface->w, surface->h);
  Pixel* target = bitmap.pixels.data();
  for (int y = 0; y < bitmap.height; ++y) {
    const auto* source = static_cast<const std::uint8_t*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch;
    for (int x = 0; x < bitmap.width; ++x, source += 4) {
      *target++ = {faded(source[0], source[3]), faded(source[1], source[3]), faded(source[2], source[3]), source[3]};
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
