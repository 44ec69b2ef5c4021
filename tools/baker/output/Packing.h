#pragma once

#include <vector>

#include "baker/base/Geometry.h"

namespace baker {

/// Units kept free between two pictures of a page, and along its edges.
constexpr int kGutter = 2;

struct Packing {
  Size page;
  std::vector<Box> places;  ///< In the order of the sizes given.
};

/// Places pictures on a page, doubling its sides as far as they need.
Packing pack(const std::vector<Size>& sizes, Size smallestPage);

}  // namespace baker
