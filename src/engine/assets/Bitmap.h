#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Pixels in memory, row by row, with premultiplied alpha.
struct Bitmap {
  struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
  };

  Bitmap() = default;
  Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

  /// Nothing when the file is missing or is no picture. For a file that is there and cannot be read, `problem` is told
  /// why; the decoders write nothing anywhere.
  static std::optional<Bitmap> load(const std::string& file, std::string* problem = nullptr);
  bool savePng(const std::string& file) const;

  Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  /// Half as wide and half as high.
  Bitmap halved() const;

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

}  // namespace engine
