#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "baker/base/Geometry.h"

namespace baker {

/// Pixels as cairo keeps them: 0xAARRGGBB with premultiplied alpha, row by row.
class Bitmap {
public:
  explicit Bitmap(Size size = {}) : size_(size), pixels_(std::size_t(size.width) * size.height) {}

  /// PNG files hold straight alpha.
  static Bitmap fromPng(std::string_view bytes);
  std::string toPng() const;

  Size size() const { return size_; }
  std::uint32_t& at(int x, int y) { return pixels_[std::size_t(y) * size_.width + x]; }
  std::uint32_t at(int x, int y) const { return pixels_[std::size_t(y) * size_.width + x]; }

  /// Each pixel is the mean of a square of `factor` x `factor`.
  Bitmap shrunk(int factor) const;

  /// The smallest box of whole cells, `cell` pixels wide and counted in cells, around all that is visible.
  std::optional<Box> visibleCells(int cell) const;

  /// Copies a part of another bitmap to (x, y), and repeats its outermost pixels for `border` pixels around it.
  void paste(const Bitmap& from, Box part, int x, int y, int border);

private:
  Size size_;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace baker
