/*
 * Box and affine map arithmetic.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

double Vec2::length() const {
  return std::sqrt(x * x + y * y);
}

// An empty box still counts by its edges, so a default one pulls the result to the origin.
Box Box::united(const Box& other) const {
  return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
          std::max(bottom, other.bottom)};
}

// Boxes that lie apart give crossed edges, which `empty` recognises.
Box Box::intersected(const Box& other) const {
  return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
          std::min(bottom, other.bottom)};
}

Box Transform::operator()(const Box& box) const {
  // A quarter turn (a 0, b 1, c -1, d 0) makes a 4 by 2 box 2 by 4.
  const Vec2 size{std::abs(a) * box.width() + std::abs(c) * box.height(),
                  std::abs(b) * box.width() + std::abs(d) * box.height()};
  return Box::around((*this)(box.center()), size);
}

Transform Transform::inverse() const {
  const double area = a * d - b * c;
  // Every finite point then maps to infinity.
  if (area == 0) return {0, 0, 0, 0, HUGE_VAL, HUGE_VAL};
  return {d / area, -b / area, -c / area, a / area, (c * ty - d * tx) / area, (b * tx - a * ty) / area};
}

double Transform::scale() const {
  return std::sqrt(std::max(a * a + b * b, c * c + d * d));
}

}  // namespace engine
