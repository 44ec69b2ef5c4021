/*
 * Finds a small page that holds all the given sizes, and a place for each. pack() walks through
 * the candidate pages from the smallest area up, and on each tries the quick skyline packer before
 * the slower search over free rectangles; the first success wins. Both packers treat the gutter
 * alike: each picture is widened by one gutter, the page is narrowed by one, and the places are
 * shifted by one at the end.
 */
#include "baker/output/Packing.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <optional>
#include <ranges>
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
  // On a page 64 wide the packer sees 62. Pictures 30 and 28 wide count as 32 and 30, land at 0
  // and 32, and end up at 2 to 32 and 34 to 62, with 2 units free before, between and after them.
  for (const auto size : sizes) rects.push_back({.w = size.width + kGutter, .h = size.height + kGutter});
  // With at least as many nodes as the target is wide, stb_rect_pack need not round widths up.
  std::vector<stbrp_node> nodes(page.width);
  stbrp_context context;
  stbrp_init_target(&context, page.width - kGutter, page.height - kGutter, nodes.data(), page.width);
  stbrp_setup_heuristic(&context, heuristic);
  // The result is nonzero only if all rectangles were placed. The library sorts them for packing
  // and then restores their order, so the places match the sizes given.
  if (!stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()))) return std::nullopt;

  Packing packing{page};
  for (const auto& rect : rects) {
    packing.places.push_back({rect.x + kGutter, rect.y + kGutter, rect.w - kGutter, rect.h - kGutter});
  }
  return packing;
}

/// For the fuller pages: every maximal free rectangle is kept, and each step puts a picture where it fits best by the
/// rule given (0 the shorter leftover side, 1 the smaller leftover area, 2 the lowest top). The picture is the one that
/// fits best of all those left, or the largest one left.
std::optional<Packing> tryToPackTightly(const std::vector<Size>& sizes, Size page, int rule, bool largestFirst) {
  const auto overlap = [](const Box& a, const Box& b) {
    // Boxes that only touch do not overlap.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  };
  const auto contains = [](const Box& outer, const Box& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
  };
  // These spaces may overlap one another, but none of them overlaps a picture already placed.
  std::vector<Box> free{{0, 0, page.width - kGutter, page.height - kGutter}};
  std::vector<std::optional<Box>> places(sizes.size());
  std::vector<std::size_t> byArea(sizes.size());
  std::iota(byArea.begin(), byArea.end(), std::size_t{0});
  // The stable sort keeps equal areas in the order given, so that the same input gives the same
  // page.
  std::ranges::stable_sort(byArea, std::greater{},
                           [&](std::size_t index) { return sizes[index].width * sizes[index].height; });
  for (std::size_t step = 0; step < sizes.size(); ++step) {
    std::optional<std::pair<long, long>> best;
    std::size_t chosen = 0;
    Box spot;
    for (std::size_t index = 0; index < sizes.size(); ++index) {
      if (places[index] || (largestFirst && index != byArea[step])) continue;
      const int width = sizes[index].width + kGutter, height = sizes[index].height + kGutter;
      for (const auto& space : free) {
        if (width > space.width || height > space.height) continue;
        // A widened picture of 10x6 in a space of 20x8 at the origin leaves 10 across and 2 down.
        // Rule 0 scores it (2, 10), rule 1 (160 - 60, 2) = (100, 2), and rule 2, which takes the
        // bottom edge and then the left one, (6, 0). The lowest score wins.
        const long across = space.width - width, down = space.height - height;
        const std::pair<long, long> score =
            rule == 0   ? std::pair(std::min(across, down), std::max(across, down))
            : rule == 1 ? std::pair(long(space.width) * space.height - long(width) * height, std::min(across, down))
                        : std::pair(long(space.y) + height, long(space.x));
        // On a tie the earlier picture and the earlier space stay, which keeps the result
        // repeatable.
        if (!best || score < *best) best = score, chosen = index, spot = {space.x, space.y, width, height};
      }
    }
    if (!best) return std::nullopt;
    places[chosen] = spot;
    std::vector<Box> next;
    for (const auto& space : free) {
      if (!overlap(space, spot)) {
        next.push_back(space);
        continue;
      }
      // What remains of the space is up to four strips of its full height or width. A spot of 10x6
      // in the corner of a 20x20 space leaves 10x20 on its right and 20x14 below it, and these two
      // overlap.
      const int right = spot.x + spot.width, bottom = spot.y + spot.height;
      if (spot.x > space.x) next.push_back({space.x, space.y, spot.x - space.x, space.height});
      if (right < space.x + space.width) next.push_back({right, space.y, space.x + space.width - right, space.height});
      if (spot.y > space.y) next.push_back({space.x, space.y, space.width, spot.y - space.y});
      if (bottom < space.y + space.height) {
        next.push_back({space.x, bottom, space.width, space.y + space.height - bottom});
      }
    }
    free.clear();
    for (std::size_t index = 0; index < next.size(); ++index) {
      bool inside = false;
      for (std::size_t other = 0; other < next.size() && !inside; ++other) {
        // Of two equal boxes, each contains the other; the test on the index keeps the first,
        // where otherwise both would vanish.
        inside = other != index && contains(next[other], next[index]) &&
                 (!contains(next[index], next[other]) || other < index);
      }
      if (!inside) free.push_back(next[index]);
    }
  }
  Packing packing{page};
  for (const auto& place : places) {
    // Each step has filled one place, so none is empty here.
    packing.places.push_back({place->x + kGutter, place->y + kGutter, place->width - kGutter, place->height - kGutter});
  }
  return packing;
}

}  // namespace

Packing pack(const std::vector<Size>& sizes, Size smallestPage) {
  std::vector<Size> pages;
  // The lower bound leaves the packers some width and height after the gutter is taken off, and
  // keeps a side of 0 from being doubled forever.
  for (int height = std::max(smallestPage.height, 2 * kGutter); height <= kLargestSide; height *= 2) {
    for (int width = std::max(smallestPage.width, 2 * kGutter); width <= kLargestSide; width *= 2) {
      pages.push_back({width, height});
    }
  }
  // For equal areas the squarer page comes first: 256x256 before 512x128. After that the lower,
  // wider page wins, as it was added earlier.
  std::ranges::stable_sort(pages, {},
                           [](Size page) { return std::pair(page.width * page.height, page.width + page.height); });
  for (const auto page : pages) {
    for (const int heuristic : {STBRP_HEURISTIC_Skyline_BL_sortHeight, STBRP_HEURISTIC_Skyline_BF_sortHeight}) {
      if (auto packing = tryToPack(sizes, page, heuristic)) return *packing;
    }
    for (const bool largestFirst : {false, true}) {
      for (const int rule : {0, 1, 2}) {
        if (auto packing = tryToPackTightly(sizes, page, rule, largestFirst)) return *packing;
      }
    }
  }
  throw BakeError("the frames do not fit on the largest page");
}

}  // namespace baker
