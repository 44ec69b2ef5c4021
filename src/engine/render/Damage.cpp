#include "engine/render/Damage.h"

#include <algorithm>
#include <cmath>
#include <optional>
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

bool isSame(const Vertex& one, const Vertex& other) {
  return one.x == other.x && one.y == other.y;
}

/// The upright rectangle that a quad's two triangles fill, as the painter makes them: (a, b, c) and (a, c, d).
std::optional<Box> rectangleOf(const Triangle& first, const Triangle& second) {
  const Vertex &a = first.corners[0], &b = first.corners[1], &c = first.corners[2], &d = second.corners[2];
  if (!isSame(second.corners[0], a) || !isSame(second.corners[1], c)) return std::nullopt;
  const bool alongX = a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x;
  const bool alongY = a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y;
  if (!alongX && !alongY) return std::nullopt;
  return Box{std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x), std::max(a.y, c.y)};
}

class Tiles {
public:
  explicit Tiles(Vec2 size)
      : columns_(static_cast<int>(std::ceil(size.x / kTile))),
        rows_(static_cast<int>(std::ceil(size.y / kTile))),
        size_(size),
        marked_(static_cast<std::size_t>(columns_ * rows_)) {}

  /// Marks the tiles that the triangle reaches into, but those that `hidden` has marked.
  void mark(const Triangle& triangle, const Tiles* hidden = nullptr) {
    const Box box = boundsOf(triangle.corners);
    // A pixel belongs to a triangle that covers its centre, and a hair more is taken for rounding.
    const int left = std::max(0, static_cast<int>(std::floor((box.left - 1) / kTile)));
    const int top = std::max(0, static_cast<int>(std::floor((box.top - 1) / kTile)));
    const int right = std::min(columns_ - 1, static_cast<int>(std::floor((box.right + 1) / kTile)));
    const int bottom = std::min(rows_ - 1, static_cast<int>(std::floor((box.bottom + 1) / kTile)));
    for (int row = top; row <= bottom; ++row) {
      for (int column = left; column <= right; ++column) {
        if (!hidden || !hidden->isMarked(row, column)) marked_[indexOf(row, column)] = true;
      }
    }
  }

  /// Marks the tiles that lie wholly inside the box.
  void markInside(const Box& box) {
    const int left = std::max(0, static_cast<int>(std::ceil(box.left / kTile)));
    const int top = std::max(0, static_cast<int>(std::ceil(box.top / kTile)));
    const int right = std::min(columns_, static_cast<int>(std::floor(box.right / kTile)));
    const int bottom = std::min(rows_, static_cast<int>(std::floor(box.bottom / kTile)));
    for (int row = top; row < bottom; ++row) {
      for (int column = left; column < right; ++column) marked_[indexOf(row, column)] = true;
    }
  }

  bool isMarked(int row, int column) const { return marked_[indexOf(row, column)]; }

  /// Each row's runs of marked tiles, a run joined with the one just above it that spans the same columns.
  std::vector<Box> areas() const {
    std::vector<Box> areas;
    std::vector<std::size_t> above;  // The areas that end on the row before.
    for (int row = 0; row < rows_; ++row) {
      std::vector<std::size_t> here;
      for (int column = 0; column < columns_;) {
        if (!isMarked(row, column)) {
          ++column;
          continue;
        }
        const int start = column;
        while (column < columns_ && isMarked(row, column)) ++column;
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
  std::size_t indexOf(int row, int column) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column);
  }

  int columns_, rows_;
  Vec2 size_;
  std::vector<bool> marked_;
};

/// Marks where the changed triangles of a list are seen, from the last to the first: what an opaque rectangle drawn
/// after a triangle hides of it cannot have changed on the screen.
void markSeen(std::span<const Triangle> triangles, const std::vector<bool>& hasChanged, const IsOpaque& isOpaque,
              Tiles& tiles, Vec2 size) {
  Tiles hidden(size);
  const auto isOpaqueQuad = [&](std::size_t first) -> std::optional<Box> {
    if (!isOpaque || first + 1 >= triangles.size()) return std::nullopt;
    const Triangle& one = triangles[first];
    const Triangle& other = triangles[first + 1];
    if (one.batch != other.batch || one.batch->composite != Composite::over || one.batch->texture.layer) {
      return std::nullopt;
    }
    const auto isSolid = [](const Vertex& corner) { return corner.a == 255; };
    if (!std::ranges::all_of(one.corners, isSolid) || !std::ranges::all_of(other.corners, isSolid)) return std::nullopt;
    if (one.batch->texture.source && !isOpaque(*one.batch)) return std::nullopt;
    return rectangleOf(one, other);
  };
  for (std::size_t i = triangles.size(); i-- > 0;) {
    if (hasChanged[i]) tiles.mark(triangles[i], &hidden);
    if (const auto cover = isOpaqueQuad(i)) hidden.markInside(*cover);
  }
}

}  // namespace

std::vector<Box> changedAreas(const DrawList& before, const DrawList& after, Vec2 size, const IsOpaque& isOpaque) {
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

  std::vector<bool> oldChanged(old.size()), newChanged(now.size());
  const std::size_t oldMiddle = old.size() - end - start, newMiddle = now.size() - end - start;
  for (std::size_t i = 0; i < std::max(oldMiddle, newMiddle); ++i) {
    const bool isPair = oldMiddle == newMiddle;
    if (isPair && old[start + i] == now[start + i]) continue;
    if (i < oldMiddle) oldChanged[start + i] = true;
    if (i < newMiddle) newChanged[start + i] = true;
  }
  for (std::size_t i = 0; i < now.size(); ++i) newChanged[i] = newChanged[i] || showsChangedLayer(now[i]);

  Tiles tiles(size);
  markSeen(old, oldChanged, isOpaque, tiles, size);
  markSeen(now, newChanged, isOpaque, tiles, size);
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
