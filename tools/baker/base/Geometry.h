/*
 * Sizes and boxes in whole numbers, with scaling by a whole factor.
 */
#pragma once

namespace baker {

struct Size {
  int width = 0;
  int height = 0;

  constexpr Size() = default;
  constexpr Size(int width, int height) : width(width), height(height) {}

  Size operator*(int factor) const { return {width * factor, height * factor}; }
  bool operator==(const Size&) const = default;
};

struct Box {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  Size size() const { return {width, height}; }
  // The position scales with the size: 10 by 20 at (3, 4), doubled, is 20 by 40 at (6, 8).
  Box operator*(int factor) const { return {x * factor, y * factor, width * factor, height * factor}; }
};

}  // namespace baker
