#pragma once

namespace engine {

/// Red, green, blue and alpha, each from 0 to 1, not premultiplied.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color gray(float level, float alpha = 1) { return {level, level, level, alpha}; }

  /// From 0xRRGGBB.
  static constexpr Color hex(unsigned rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }

  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }

  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

/// A vertical gradient, `from` at the top and `to` at the bottom.
struct Gradient {
  Color from;
  Color to;

  bool operator==(const Gradient&) const = default;
};

constexpr Color mix(Color from, Color to, float share) {
  return {from.r + (to.r - from.r) * share, from.g + (to.g - from.g) * share, from.b + (to.b - from.b) * share,
          from.a + (to.a - from.a) * share};
}

}  // namespace engine
