#pragma once

#include <concepts>

namespace engine {

template <class T>
concept Number = std::integral<T> || std::floating_point<T>;

/// A point or a size in content units; y grows downwards.
struct Vec2 {
  double x = 0;
  double y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(Number auto x, Number auto y) : x(static_cast<double>(x)), y(static_cast<double>(y)) {}

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
  bool operator==(const Vec2&) const = default;

  double length() const;
};

/// An upright rectangle, by its edges.
struct Box {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  static constexpr Box at(Vec2 corner, Vec2 size) { return {corner.x, corner.y, corner.x + size.x, corner.y + size.y}; }
  static constexpr Box around(Vec2 center, Vec2 size) { return at(center - size / 2, size); }

  constexpr double width() const { return right - left; }
  constexpr double height() const { return bottom - top; }
  constexpr Vec2 size() const { return {width(), height()}; }
  constexpr Vec2 corner() const { return {left, top}; }
  constexpr Vec2 center() const { return {(left + right) / 2, (top + bottom) / 2}; }
  constexpr bool empty() const { return !(right > left && bottom > top); }
  constexpr bool contains(Vec2 p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
  bool operator==(const Box&) const = default;

  Box united(const Box& other) const;
  Box intersected(const Box& other) const;
};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr Transform translation(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }
  static constexpr Transform scaling(Vec2 by) { return {by.x, 0, 0, by.y, 0, 0}; }

  constexpr Vec2 operator()(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

  /// The upright box around the mapped box.
  Box operator()(const Box& box) const;

  /// First `inner`, then this.
  constexpr Transform operator*(const Transform& inner) const {
    const Vec2 origin = (*this)(Vec2{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
  }

  /// A map that flattens everything has no inverse; what it gives then lies in no box.
  Transform inverse() const;

  /// The larger of the two factors by which lengths grow.
  double scale() const;

  constexpr bool isUpright() const { return b == 0 && c == 0; }
};

inline constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;

}  // namespace engine
