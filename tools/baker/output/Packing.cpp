#include "baker/output/Packing.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "baker/base/BakeError.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace baker {
namespace {

/// At four pixels to the unit, the largest texture that graphics cards can be relied on to take.
constexpr int kLargestSide = 2048;

std::optional<Packing> tryToPack(const std::vector<Size>& sizes, Size page, int heuristic) {
  std::vector<stbrp_rect> rects;
  for (const auto size : sizes) rects.push_back({.w = size.width + kGutter, .h = size.height + kGutter});
  std::vector<stbrp_node> nodes(page.width);
  stbrp_context context;
  stbrp_init_target(&context, page.width - kGutter, page.height - kGutter, nodes.data(), page.width);
  stbrp_setup_heuristic(&context, heuristic);
  if (!stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()))) return std::nullopt;

  Packing packing{page};
  for (const auto& rect : rects) {
    packing.places.push_back({rect.x + kGutter, rect.y + kGutter, rect.w - kGutter, rect.h - kGutter});
  }
  return packing;
}

}  // namespace

Packing pack(const std::vector<Size>& sizes, Size smallestPage) {
  std::vector<Size> pages;
  for (int height = std::max(smallestPage.height, 2 * kGutter); height <= kLargestSide; height *= 2) {
    for (int width = std::max(smallestPage.width, 2 * kGutter); width <= kLargestSide; width *= 2) {
      pages.push_back({width, height});
    }
  }
  std::ranges::stable_sort(pages, {},
                           [](Size page) { return std::pair(page.width * page.height, page.width + page.height); });
  for (const auto page : pages) {
    for (const int heuristic : {STBRP_HEURISTIC_Skyline_BL_sortHeight, STBRP_HEURISTIC_Skyline_BF_sortHeight}) {
      if (auto packing = tryToPack(sizes, page, heuristic)) return *packing;
    }
  }
  throw BakeError("the frames do not fit on the largest page");
}

}  // namespace baker
