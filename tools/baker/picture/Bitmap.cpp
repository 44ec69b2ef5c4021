/*
 * Holds the pixel work between PNG files and drawing: conversion, shrinking, trimming and pasting.
 * Pixels stay premultiplied in memory, and only fromPng() and toPng() cross over to straight
 * alpha. The loops use at(), which checks no bounds, so callers have to pass boxes that lie within
 * the bitmaps.
 */
#include "baker/picture/Bitmap.h"

#include <png.h>

#include <algorithm>
#include <bit>

#include "baker/base/BakeError.h"

namespace baker {
namespace {

// libpng names the order of bytes in memory, and 0xAARRGGBB is stored with blue first on a
// little-endian machine.
constexpr auto kPixelFormat = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;

/// The pixel with its three colours multiplied by a fraction.
std::uint32_t scaled(std::uint32_t pixel, std::uint32_t numerator, std::uint32_t denominator) {
  if (numerator == denominator) return pixel;
  // Catches transparent pixels in both directions, and with them a division by zero in toPng().
  if (numerator == 0 || denominator == 0) return 0;
  std::uint32_t result = pixel & 0xff000000;
  for (const int shift : {0, 8, 16}) {
    // Rounds to nearest. At alpha 128 a colour of 200 is stored as (25600 + 127) / 255 = 100 and
    // comes back as (25500 + 64) / 128 = 199, so a round trip can lose a little. The limit matters
    // when a colour exceeds its alpha.
    result |= std::min(255u, ((pixel >> shift & 0xff) * numerator + denominator / 2) / denominator) << shift;
  }
  return result;
}

}  // namespace

Bitmap Bitmap::fromPng(std::string_view bytes) {
  png_image png{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) throw BakeError(png.message);
  png.format = kPixelFormat;
  Bitmap bitmap({int(png.width), int(png.height)});
  if (!png_image_finish_read(&png, nullptr, bitmap.pixels_.data(), 0, nullptr)) throw BakeError(png.message);
  for (auto& pixel : bitmap.pixels_) pixel = scaled(pixel, pixel >> 24, 255);
  return bitmap;
}

std::string Bitmap::toPng() const {
  auto straight = pixels_;
  for (auto& pixel : straight) pixel = scaled(pixel, 255, pixel >> 24);
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = png_uint_32(size_.width),
                .height = png_uint_32(size_.height),
                .format = kPixelFormat,
                .flags = PNG_IMAGE_FLAG_FAST};
  // An upper bound, so one write is enough; it sets `length` to the bytes used, and the rest is
  // cut off below.
  png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::string bytes(length, '\0');
  if (!png_image_write_to_memory(&png, bytes.data(), &length, 0, straight.data(), 0, nullptr)) {
    throw BakeError(png.message);
  }
  bytes.resize(length);
  return bytes;
}

Bitmap Bitmap::shrunk(int factor) const {
  if (factor == 1) return *this;
  // Columns and rows that fill no whole square are dropped: 10 pixels shrunk by 4 give 2.
  Bitmap result({size_.width / factor, size_.height / factor});
  const auto count = std::uint32_t(factor * factor);
  for (int y = 0; y < result.size_.height; ++y) {
    for (int x = 0; x < result.size_.width; ++x) {
      for (const int shift : {0, 8, 16, 24}) {
        // Half the count makes the division round: 255, 0, 0 and 0 give (2 + 255) / 4 = 64. As
        // colours are premultiplied, transparent pixels add none of their own.
        std::uint32_t sum = count / 2;
        for (int row = 0; row < factor; ++row) {
          for (int column = 0; column < factor; ++column)
            sum += at(x * factor + column, y * factor + row) >> shift & 0xff;
        }
        result.at(x, y) |= sum / count << shift;
      }
    }
  }
  return result;
}

std::optional<Box> Bitmap::visibleCells(int cell) const {
  // These start values lose against any visible pixel, and `right` stays at -1 if there is none.
  int left = size_.width, top = size_.height, right = -1, bottom = -1;
  for (int y = 0; y < size_.height; ++y) {
    for (int x = 0; x < size_.width; ++x) {
      if (at(x, y) >> 24 == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  }
  if (right < 0) return std::nullopt;
  // With cells of 4, visible columns 5 to 9 lie in cells 1 and 2, which gives x = 1 and a width of
  // 2.
  return Box{left / cell, top / cell, right / cell - left / cell + 1, bottom / cell - top / cell + 1};
}

void Bitmap::paste(const Bitmap& from, Box part, int x, int y, int border) {
  // Rows and columns outside the part are clamped to its nearest edge. The part must not be empty,
  // and the target needs room for the border on all sides.
  for (int row = -border; row < part.height + border; ++row) {
    const int fromY = part.y + std::clamp(row, 0, part.height - 1);
    for (int column = -border; column < part.width + border; ++column) {
      at(x + column, y + row) = from.at(part.x + std::clamp(column, 0, part.width - 1), fromY);
    }
  }
}

}  // namespace baker
