#include "engine/render/Damage.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace engine {
namespace {

// Areas are gathered on a grid of tiles, which keeps the rectangles few and apart however many triangles changed.
constexpr int kTile = 16;

/// A triangle with what fills it.
struct Triangle {
  std::span<const Vertex, 3> corners;
  const Batch* batch;

  bool operator==(const Triangle& other) const {
    return batch->texture == other.batch->texture && batch->composite == other.batch->composite &&
           std::ranges::equal(corners, other.corners);
  }
};

std::vector<Triangle> trianglesOf(const DrawList& list) {
  std::vector<Triangle> triangles;
  triangles.reserve(list.vertices.size() / 3);
  std::size_t first = 0;
  for (const Batch& batch : list.batches) {
    for (int i = 0; i + 3 <= batch.count; i += 3) {
      triangles.push_back({std::span<const Vertex, 3>(list.vertices.data() + first + i, 3), &batch});
    }
    first += static_cast<std::size_t>(batch.count);
  }
  return triangles;
}

Box boundsOf(std::span<const Vertex, 3> corners) {
  const auto [left, right] = std::ranges::minmax(corners, {}, &Vertex::x);
  const auto [top, bottom] = std::ranges::minmax(corners, {}, &Vertex::y);
  return {left.x, top.y, right.x, bottom.y};
}

bool showsChangedLayer(const Triangle& triangle) {
  return triangle.batch->texture.layer && triangle.batch->texture.layer->hasChanged;
}

class Tiles {
public:
  explicit Tiles(Vec2 size)
      : columns_(static_cast<int>(std::ceil(size.x / kTile))),
        rows_(static_cast<int>(std::ceil(size.y / kTile))),
        size_(size),
        marked_(static_cast<std::size_t>(columns_ * rows_)) {}

  void mark(const Triangle& triangle) {
    const Box box = boundsOf(triangle.corners);
    // A pixel belongs to a triangle that covers its centre, and a hair more is taken for rounding.
    const int left = std::max(0, static_cast<int>(std::floor((box.left - 1) / kTile)));
    const int top = std::max(0, static_cast<int>(std::floor((box.top - 1) / kTile)));
    const int right = std::min(columns_ - 1, static_cast<int>(std::floor((box.right + 1) / kTile)));
    const int bottom = std::min(rows_ - 1, static_cast<int>(std::floor((box.bottom + 1) / kTile)));
    for (int row = top; row <= bottom; ++row) {
      for (int column = left; column <= right; ++column)
        marked_[static_cast<std::size_t>(row * columns_ + column)] = true;
    }
  }

  /// Each row's runs of marked tiles, a run joined with the one just above it that spans the same columns.
  std::vector<Box> areas() const {
    std::vector<Box> areas;
    std::vector<std::size_t> above;  // The areas that end on the row before.
    for (int row = 0; row < rows_; ++row) {
      std::vector<std::size_t> here;
      for (int column = 0; column < columns_;) {
        if (!marked_[static_cast<std::size_t>(row * columns_ + column)]) {
          ++column;
          continue;
        }
        const int start = column;
        while (column < columns_ && marked_[static_cast<std::size_t>(row * columns_ + column)]) ++column;
        const Box run{static_cast<double>(start * kTile), static_cast<double>(row * kTile),
                      std::min(size_.x, static_cast<double>(column * kTile)),
                      std::min(size_.y, static_cast<double>((row + 1) * kTile))};
        const auto joined = std::ranges::find_if(
            above, [&](std::size_t index) { return areas[index].left == run.left && areas[index].right == run.right; });
        if (joined != above.end()) {
          areas[*joined].bottom = run.bottom;
          here.push_back(*joined);
        } else {
          here.push_back(areas.size());
          areas.push_back(run);
        }
      }
      above = std::move(here);
    }
    return areas;
  }

private:
  int columns_, rows_;
  Vec2 size_;
  std::vector<bool> marked_;
};

}  // namespace

std::vector<Box> changedAreas(const DrawList& before, const DrawList& after, Vec2 size) {
  const auto old = trianglesOf(before), now = trianglesOf(after);
  // What came or went in one place shifts all that follows: only what lies between the equal start and the equal end
  // of the two is compared.
  std::size_t start = 0;
  while (start < old.size() && start < now.size() && old[start] == now[start]) ++start;
  std::size_t end = 0;
  while (end < old.size() - start && end < now.size() - start &&
         old[old.size() - 1 - end] == now[now.size() - 1 - end]) {
    ++end;
  }

  Tiles tiles(size);
  const std::span<const Triangle> oldMiddle(old.begin() + start, old.end() - end);
  const std::span<const Triangle> newMiddle(now.begin() + start, now.end() - end);
  if (oldMiddle.size() == newMiddle.size()) {
    for (std::size_t i = 0; i < oldMiddle.size(); ++i) {
      if (oldMiddle[i] == newMiddle[i]) continue;
      tiles.mark(oldMiddle[i]);
      tiles.mark(newMiddle[i]);
    }
  } else {
    for (const Triangle& triangle : oldMiddle) tiles.mark(triangle);
    for (const Triangle& triangle : newMiddle) tiles.mark(triangle);
  }
  for (const Triangle& triangle : now) {
    if (showsChangedLayer(triangle)) tiles.mark(triangle);
  }
  return tiles.areas();
}

void cutTo(const DrawList& list, const Box& box, DrawList& part) {
  part.clear();
  std::size_t first = 0;
  for (const Batch& batch : list.batches) {
    int count = 0;
    for (std::size_t i = first; i + 3 <= first + static_cast<std::size_t>(batch.count); i += 3) {
      const Box bounds = boundsOf(std::span<const Vertex, 3>(list.vertices.data() + i, 3));
      if (bounds.right < box.left || bounds.left > box.right || bounds.bottom < box.top || bounds.top > box.bottom) {
        continue;
      }
      part.vertices.insert(part.vertices.end(), list.vertices.begin() + static_cast<std::ptrdiff_t>(i),
                           list.vertices.begin() + static_cast<std::ptrdiff_t>(i + 3));
      count += 3;
    }
    if (count > 0) part.batches.push_back({batch.texture, batch.composite, count});
    first += static_cast<std::size_t>(batch.count);
  }
}

}  // namespace engine
