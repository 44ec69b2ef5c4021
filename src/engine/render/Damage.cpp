#include "engine/render/Damage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <span>

namespace engine {
namespace {

// Areas are gathered on a grid of tiles, which keeps the rectangles few and apart however many triangles changed.
constexpr int kTile = 16;
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// How far on a triangle's equal is looked for in the other list, and how many triangles that came or went together are
// passed over at most to find the next pair.
constexpr std::size_t kLookAhead = 8;
constexpr std::size_t kLongestRun = 64;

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

/// A grid of tiles over a target.
struct Grid {
  int columns, rows;
  Vec2 size;

  explicit Grid(Vec2 size)
      : columns(static_cast<int>(std::ceil(size.x / kTile))),
        rows(static_cast<int>(std::ceil(size.y / kTile))),
        size(size) {}

  std::size_t count() const { return static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows); }

  std::size_t indexOf(int row, int column) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(column);
  }

  /// A tile's pixels on the target.
  Box boxOf(std::size_t tile) const {
    const auto row = static_cast<int>(tile / static_cast<std::size_t>(columns));
    const auto column = static_cast<int>(tile % static_cast<std::size_t>(columns));
    return {static_cast<double>(column * kTile), static_cast<double>(row * kTile),
            std::min(size.x, static_cast<double>((column + 1) * kTile)),
            std::min(size.y, static_cast<double>((row + 1) * kTile))};
  }

  /// Calls `each` with the index and the box of every tile that a box of whole pixels overlaps.
  template <class Each>
  void forOverlapped(const Box& box, Each&& each) const {
    const int left = std::max(0, static_cast<int>(box.left) / kTile);
    const int top = std::max(0, static_cast<int>(box.top) / kTile);
    const int right = std::min(columns - 1, (static_cast<int>(box.right) - 1) / kTile);
    const int bottom = std::min(rows - 1, (static_cast<int>(box.bottom) - 1) / kTile);
    for (int row = top; row <= bottom; ++row) {
      for (int column = left; column <= right; ++column) {
        const std::size_t tile = indexOf(row, column);
        each(tile, boxOf(tile));
      }
    }
  }

  /// Calls `each` with the index of every tile that the triangle may cover a pixel of.
  template <class Each>
  void forReached(const Triangle& triangle, Each&& each) const {
    const Box box = boundsOf(triangle.corners);
    // A pixel belongs to a triangle that covers its centre, and a hair more is taken for rounding.
    const int left = std::max(0, static_cast<int>(std::floor((box.left - 1) / kTile)));
    const int top = std::max(0, static_cast<int>(std::floor((box.top - 1) / kTile)));
    const int right = std::min(columns - 1, static_cast<int>(std::floor((box.right + 1) / kTile)));
    const int bottom = std::min(rows - 1, static_cast<int>(std::floor((box.bottom + 1) / kTile)));
    for (int row = top; row <= bottom; ++row) {
      for (int column = left; column <= right; ++column) each(indexOf(row, column));
    }
  }
};

class Tiles {
public:
  explicit Tiles(const Grid& grid) : grid_(grid), marked_(grid.count()) {}

  /// Marks the tiles that the triangle reaches into, but those that `hidden` has marked.
  void mark(const Triangle& triangle, const Tiles* hidden = nullptr) {
    grid_.forReached(triangle, [&](std::size_t tile) {
      if (!hidden || !hidden->marked_[tile]) marked_[tile] = true;
    });
  }

  void mark(std::size_t tile) { marked_[tile] = true; }

  bool isMarked(std::size_t tile) const { return marked_[tile]; }

  /// Each row's runs of marked tiles, a run joined with the one just above it that spans the same columns.
  std::vector<Box> areas() const {
    std::vector<Box> areas;
    std::vector<std::size_t> above;  // The areas that end on the row before.
    for (int row = 0; row < grid_.rows; ++row) {
      std::vector<std::size_t> here;
      for (int column = 0; column < grid_.columns;) {
        if (!marked_[grid_.indexOf(row, column)]) {
          ++column;
          continue;
        }
        const int start = column;
        while (column < grid_.columns && marked_[grid_.indexOf(row, column)]) ++column;
        const Box run{static_cast<double>(start * kTile), static_cast<double>(row * kTile),
                      std::min(grid_.size.x, static_cast<double>(column * kTile)),
                      std::min(grid_.size.y, static_cast<double>((row + 1) * kTile))};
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
  const Grid& grid_;
  std::vector<bool> marked_;
};

/// The upright rectangle that two triangles in a row fill with a solid colour or with a picture drawn over what lies
/// under it, and the corners that map it onto its texture.
struct Solid {
  Box box;
  const Vertex *a, *b, *d;
};

std::optional<Solid> solidOf(std::span<const Triangle> triangles, std::size_t first) {
  if (first + 1 >= triangles.size()) return std::nullopt;
  const Triangle& one = triangles[first];
  const Triangle& other = triangles[first + 1];
  if (one.batch != other.batch || one.batch->composite != Composite::over || one.batch->texture.layer) {
    return std::nullopt;
  }
  const auto isSolid = [](const Vertex& corner) { return corner.a == 255; };
  if (!std::ranges::all_of(one.corners, isSolid) || !std::ranges::all_of(other.corners, isSolid)) return std::nullopt;
  const auto box = rectangleOf(one, other);
  if (!box) return std::nullopt;
  return Solid{*box, one.corners.data(), one.corners.data() + 1, other.corners.data() + 2};
}

/// The region of the texture, in texture coordinates, that the centres of the pixels of a box inside the cover are
/// read from.
Box textureRegionOf(const Solid& solid, const Box& pixels) {
  const Box box{pixels.left + 0.5, pixels.top + 0.5, pixels.right - 0.5, pixels.bottom - 0.5};
  const Vertex &a = *solid.a, &b = *solid.b, &d = *solid.d;
  // Along a to b, and along a to d, where the box's corners lie as fractions of the two sides.
  const auto along = [&](const Vertex& to, double x, double y) {
    const double dx = to.x - a.x, dy = to.y - a.y;
    return ((x - a.x) * dx + (y - a.y) * dy) / (dx * dx + dy * dy);
  };
  double left = 1, top = 1, right = 0, bottom = 0;
  for (const auto& [x, y] :
       {std::pair{box.left, box.top}, {box.right, box.top}, {box.left, box.bottom}, {box.right, box.bottom}}) {
    const double s = along(b, x, y), t = along(d, x, y);
    const double u = a.u + s * (b.u - a.u) + t * (d.u - a.u), v = a.v + s * (b.v - a.v) + t * (d.v - a.v);
    left = std::min(left, u), right = std::max(right, u), top = std::min(top, v), bottom = std::max(bottom, v);
  }
  return {left, top, right, bottom};
}

/// Which of a tile's pixels the rectangles drawn after a point of the list hide, a row of bits for each row.
class Hidden {
public:
  explicit Hidden(const Grid& grid) : grid_(grid), slots_(grid.count(), kNoSlot) {}

  /// Makes room for a tile; those beyond the target's edge count as hidden.
  void add(std::size_t tile) {
    if (slots_[tile] != kNoSlot) return;
    slots_[tile] = rows_.size();
    Rows& rows = rows_.emplace_back();
    const Box box = grid_.boxOf(tile);
    const auto width = static_cast<int>(box.width()), height = static_cast<int>(box.height());
    for (int row = 0; row < kTile; ++row) {
      rows[static_cast<std::size_t>(row)] = row < height ? static_cast<std::uint16_t>(~((1u << width) - 1)) : kAll;
    }
  }

  bool isWanted(std::size_t tile) const { return slots_[tile] != kNoSlot; }

  bool isWhole(std::size_t tile) const {
    return slots_[tile] != kNoSlot && std::ranges::all_of(rows_[slots_[tile]], [](auto row) { return row == kAll; });
  }

  /// Hides the pixels of the tile from (left, top) to before (right, bottom), counted within the tile.
  void hide(std::size_t tile, int left, int top, int right, int bottom) {
    const auto bits = static_cast<std::uint16_t>(((1u << (right - left)) - 1) << left);
    Rows& rows = rows_[slots_[tile]];
    for (int row = top; row < bottom; ++row) rows[static_cast<std::size_t>(row)] |= bits;
  }

private:
  using Rows = std::array<std::uint16_t, kTile>;
  static constexpr std::uint16_t kAll = 0xFFFF;
  static constexpr std::size_t kNoSlot = kNone;

  const Grid& grid_;
  std::vector<std::size_t> slots_;
  std::vector<Rows> rows_;
};

/// Gathers, from the last triangle of a list to the first, what the rectangles drawn so far hide of the wanted tiles,
/// and from which triangle on each is hidden whole.
class Covering {
public:
  explicit Covering(const Grid& grid) : hidden_(grid), whole_(grid), from_(grid.count(), kNone) {}

  void want(std::size_t tile) { hidden_.add(tile); }
  bool wants(std::size_t tile) const { return hidden_.isWanted(tile) && !whole_.isMarked(tile); }

  /// The rectangle that begins with triangle `first` hides the pixels, counted within the tile.
  void hide(std::size_t tile, const Box& pixels, std::size_t first) {
    hidden_.hide(tile, static_cast<int>(pixels.left), static_cast<int>(pixels.top), static_cast<int>(pixels.right),
                 static_cast<int>(pixels.bottom));
    if (hidden_.isWhole(tile)) whole_.mark(tile), from_[tile] = first;
  }

  const Tiles& whole() const { return whole_; }
  /// For each tile, the first triangle from which on it is hidden whole, if any.
  std::vector<std::size_t> from() && { return std::move(from_); }

private:
  Hidden hidden_;
  Tiles whole_;
  std::vector<std::size_t> from_;
};

/// For each tile, the first triangle from which on the rectangles hide it whole: those of the whole list, and those of
/// the triangles before the tile's count of kept triangles only.
struct Covers {
  std::vector<std::size_t> shown, kept;
};

/// Marks where the changed triangles of a list are seen, from the last to the first: what the rectangles drawn after a
/// triangle hide of it together, wherever they are solid, cannot have changed on the screen.
Covers markSeen(std::span<const Triangle> triangles, const std::vector<bool>& hasChanged, const IsOpaque& isOpaque,
                const std::vector<std::size_t>& kept, Tiles& tiles, const Grid& grid) {
  // Only the tiles that a changed triangle reaches into are worth asking about.
  Covering shown(grid), underKept(grid);
  for (std::size_t i = 0; i < triangles.size(); ++i) {
    if (!hasChanged[i]) continue;
    grid.forReached(triangles[i], [&](std::size_t tile) {
      shown.want(tile);
      if (kept[tile] != kNone && i < kept[tile]) underKept.want(tile);
    });
  }
  const auto hide = [&](std::size_t first) {
    const auto solid = isOpaque ? solidOf(triangles, first) : std::nullopt;
    if (!solid) return;
    const Batch& batch = *triangles[first].batch;
    // The pixels whose centres lie inside, and not on the edge.
    const Box inside{std::floor(solid->box.left - 0.5) + 1, std::floor(solid->box.top - 0.5) + 1,
                     std::ceil(solid->box.right - 0.5), std::ceil(solid->box.bottom - 0.5)};
    if (inside.intersected(Box::at({}, grid.size)).empty()) return;
    grid.forOverlapped(inside, [&](std::size_t tile, const Box& tileBox) {
      const bool isShown = shown.wants(tile), isUnderKept = underKept.wants(tile) && first + 1 < kept[tile];
      if (!isShown && !isUnderKept) return;
      const Box pixels = tileBox.intersected(inside);
      if (pixels.empty()) return;
      if (batch.texture.source && !isOpaque(batch, textureRegionOf(*solid, pixels))) return;
      const Box inTile{pixels.left - tileBox.left, pixels.top - tileBox.top, pixels.right - tileBox.left,
                       pixels.bottom - tileBox.top};
      if (isShown) shown.hide(tile, inTile, first);
      if (isUnderKept) underKept.hide(tile, inTile, first);
    });
  };
  for (std::size_t i = triangles.size(); i-- > 0;) {
    if (hasChanged[i]) tiles.mark(triangles[i], &shown.whole());
    hide(i);
  }
  return {std::move(shown).from(), std::move(underKept).from()};
}

/// For each tile, the first of the changed triangles that reach into it that show on the screen, and the first that
/// shows in the pixels under what moves that it keeps.
struct FirstChanges {
  std::vector<std::size_t> shown, kept;
};

FirstChanges firstChanges(std::span<const Triangle> triangles, const std::vector<bool>& hasChanged, const Grid& grid,
                          const Covers& covers) {
  FirstChanges first{std::vector<std::size_t>(grid.count(), kNone), std::vector<std::size_t>(grid.count(), kNone)};
  const auto shows = [](std::size_t triangle, std::size_t cover) { return cover == kNone || triangle >= cover; };
  for (std::size_t i = triangles.size(); i-- > 0;) {
    if (!hasChanged[i]) continue;
    grid.forReached(triangles[i], [&](std::size_t tile) {
      if (shows(i, covers.shown[tile])) first.shown[tile] = i;
      if (shows(i, covers.kept[tile])) first.kept[tile] = i;
    });
  }
  return first;
}

/// What changed in two lists, tile by tile, and how their triangles pair up.
struct Changes {
  FirstChanges old, now;
  const std::vector<std::size_t>& newAt;
  /// For each tile, how many of the new list's triangles its pixels under what moves would hold.
  const std::vector<std::size_t>& keptNew;
};

bool isBefore(std::size_t change, std::size_t count) {
  return change != kNone && change < count;
}

/// How many of the new list's triangles a tile's pixels under what moves hold, if any. They are kept where the
/// triangles that they hold are all as they were, and their count is taken to the new list. What changed under what
/// hides it whole among them does not show in them.
std::size_t keptAfter(std::size_t depth, std::size_t tile, const Changes& changes) {
  if (depth == kNone) return kNone;
  const bool isKept =
      !isBefore(changes.old.kept[tile], depth) && !isBefore(changes.now.kept[tile], changes.keptNew[tile]);
  return isKept ? changes.keptNew[tile] : kNone;
}

/// For a tile whose pixels under what moves are drawn anew: under the first triangle that changed there where it
/// shows, in the new list.
std::size_t depthToDrawFrom(std::size_t tile, const Changes& changes) {
  const std::size_t old = changes.old.shown[tile];
  const std::size_t depth = std::min(changes.now.shown[tile], old == kNone ? kNone : changes.newAt[old]);
  return depth == kNone ? 0 : depth;
}

}  // namespace

double Redraw::area() const {
  double sum = 0;
  for (const RedrawnPart& part : frame) sum += part.area.width() * part.area.height();
  return sum;
}

namespace {

/// How the triangles of two lists pair up: which of each changed, and for each count of the old list's first
/// triangles, how many of the new list's are before the same place.
struct Pairing {
  std::vector<bool> oldChanged, newChanged;
  std::vector<std::size_t> newAt;
};

/// The counts of triangles that two lists begin with, and end with, that are equal.
std::pair<std::size_t, std::size_t> equalEnds(std::span<const Triangle> old, std::span<const Triangle> now) {
  std::size_t start = 0;
  while (start < old.size() && start < now.size() && old[start] == now[start]) ++start;
  std::size_t end = 0;
  while (end < old.size() - start && end < now.size() - start &&
         old[old.size() - 1 - end] == now[now.size() - 1 - end]) {
    ++end;
  }
  return {start, end};
}

/// The fewest triangles of each list passed over from `i` and `j` before an equal pair, or one on each side where
/// none is near.
std::pair<std::size_t, std::size_t> passedBeforeEqual(std::span<const Triangle> old, std::span<const Triangle> now,
                                                      std::size_t i, std::size_t j, std::size_t oldEnd,
                                                      std::size_t newEnd) {
  for (std::size_t reach = 1; reach <= kLookAhead; ++reach) {
    for (std::size_t inOld = 0; inOld <= reach; ++inOld) {
      const std::size_t inNew = reach - inOld;
      if (i + inOld < oldEnd && j + inNew < newEnd && old[i + inOld] == now[j + inNew]) return {inOld, inNew};
    }
  }
  // A picture of many triangles that came or went, or that one of fewer or more stands in for, is passed over whole,
  // or all that follows it would be paired with what lies beside it.
  for (std::size_t run = kLookAhead + 1; run <= kLongestRun; ++run) {
    if (i < oldEnd && j + run < newEnd && old[i] == now[j + run]) return {0, run};
    if (j < newEnd && i + run < oldEnd && old[i + run] == now[j]) return {run, 0};
  }
  return {std::min<std::size_t>(1, oldEnd - i), std::min<std::size_t>(1, newEnd - j)};
}

Pairing pairUp(std::span<const Triangle> old, std::span<const Triangle> now) {
  // What came or went in one place shifts all that follows, so the equal start and the equal end of the two are
  // found first. Between them, each triangle is paired with the next equal one a few triangles on, so that a picture
  // that gains or loses a triangle does not count all that follows it as changed.
  const auto [start, end] = equalEnds(old, now);
  Pairing pairing{std::vector<bool>(old.size()), std::vector<bool>(now.size()),
                  std::vector<std::size_t>(old.size() + 1)};
  auto& newAt = pairing.newAt;
  for (std::size_t i = 0; i <= start; ++i) newAt[i] = i;
  const std::size_t oldEnd = old.size() - end, newEnd = now.size() - end;
  for (std::size_t i = start, j = start; i < oldEnd || j < newEnd;) {
    if (i < oldEnd && j < newEnd && old[i] == now[j]) {
      newAt[++i] = ++j;
      continue;
    }
    const auto [passedOld, passedNew] = passedBeforeEqual(old, now, i, j, oldEnd, newEnd);
    for (std::size_t k = 0; k < passedOld; ++k) pairing.oldChanged[i + k] = true, newAt[i + k + 1] = j;
    for (std::size_t k = 0; k < passedNew; ++k) pairing.newChanged[j + k] = true;
    i += passedOld, j += passedNew;
    newAt[i] = j;
  }
  for (std::size_t i = oldEnd; i <= old.size(); ++i) newAt[i] = i - old.size() + now.size();
  for (std::size_t i = 0; i < now.size(); ++i)
    pairing.newChanged[i] = pairing.newChanged[i] || showsChangedLayer(now[i]);
  return pairing;
}

/// Tiles grouped by the count of triangles under what moves that they are drawn from.
using TilesByDepth = std::map<std::size_t, Tiles>;

Tiles& tilesAt(TilesByDepth& groups, std::size_t depth, const Grid& grid) {
  return groups.try_emplace(depth, grid).first->second;
}

void addAreas(const TilesByDepth& groups, std::vector<RedrawnPart>& parts) {
  for (const auto& [depth, tiles] : groups) {
    for (const Box& area : tiles.areas()) parts.push_back({area, depth});
  }
}

/// Where the changed triangles of a list lie, in whole pixels and a pixel more on each side for rounding.
void addChangedBounds(std::span<const Triangle> triangles, const std::vector<bool>& hasChanged,
                      std::vector<Box>& boxes) {
  for (std::size_t i = 0; i < triangles.size(); ++i) {
    if (!hasChanged[i]) continue;
    const Box box = boundsOf(triangles[i].corners);
    boxes.push_back(
        {std::floor(box.left) - 1, std::floor(box.top) - 1, std::ceil(box.right) + 1, std::ceil(box.bottom) + 1});
  }
}

/// Fits each part of the frame to what changed in it: its tiles were marked for the triangles that changed there, and
/// their pixels beyond those are as they were. A part over pixels under what moves that are drawn anew on the target
/// is drawn whole, as those are.
void fitToChanges(Redraw& redraw, std::span<const Triangle> old, std::span<const Triangle> now,
                  const Pairing& pairing) {
  std::vector<Box> changes;
  addChangedBounds(old, pairing.oldChanged, changes);
  addChangedBounds(now, pairing.newChanged, changes);
  for (RedrawnPart& part : redraw.frame) {
    const auto overlaps = [&](const RedrawnPart& drawn) { return !drawn.area.intersected(part.area).empty(); };
    if (std::ranges::any_of(redraw.under, overlaps)) continue;
    std::optional<Box> fitted;
    for (const Box& change : changes) {
      const Box inside = change.intersected(part.area);
      if (!inside.empty()) fitted = fitted ? fitted->united(inside) : inside;
    }
    if (fitted) part.area = *fitted;
  }
}

}  // namespace

Redraw KeptFrame::next(const DrawList& before, const DrawList& after, Vec2 size, const IsOpaque& isOpaque) {
  const Grid grid(size);
  if (size_ != size || depths_.size() != grid.count()) {
    size_ = size;
    depths_.assign(grid.count(), kNone);
  }
  const auto old = trianglesOf(before), now = trianglesOf(after);
  const Pairing pairing = pairUp(old, now);

  // How many triangles the pixels under what moves hold, tile by tile, in each list.
  std::vector<std::size_t> keptOld(grid.count(), kNone), keptNew(grid.count(), kNone);
  for (std::size_t tile = 0; tile < grid.count(); ++tile) {
    if (depths_[tile] != kNone) keptOld[tile] = depths_[tile], keptNew[tile] = pairing.newAt[depths_[tile]];
  }
  Tiles changed(grid);
  const Covers oldCovers = markSeen(old, pairing.oldChanged, isOpaque, keptOld, changed, grid);
  const Covers newCovers = markSeen(now, pairing.newChanged, isOpaque, keptNew, changed, grid);
  const Changes changes{firstChanges(old, pairing.oldChanged, grid, oldCovers),
                        firstChanges(now, pairing.newChanged, grid, newCovers), pairing.newAt, keptNew};

  Redraw redraw;
  TilesByDepth frame, under;
  for (std::size_t tile = 0; tile < grid.count(); ++tile) {
    std::size_t& depth = depths_[tile];
    depth = keptAfter(depth, tile, changes);
    if (!changed.isMarked(tile)) continue;
    if (depth == kNone) {
      depth = depthToDrawFrom(tile, changes);
      if (depth > 0) tilesAt(under, depth, grid).mark(tile);
    }
    tilesAt(frame, depth, grid).mark(tile);
  }
  addAreas(under, redraw.under);
  addAreas(frame, redraw.frame);
  fitToChanges(redraw, old, now, pairing);
  return redraw;
}

void KeptFrame::forget() {
  std::ranges::fill(depths_, kNone);
}

void cutTo(const DrawList& list, const Box& box, DrawList& part, std::size_t first, std::size_t last) {
  part.clear();
  std::size_t vertex = 0;
  const std::size_t from = first == kNone ? kNone : first * 3, to = last == kNone ? kNone : last * 3;
  for (const Batch& batch : list.batches) {
    const std::size_t batchEnd = vertex + static_cast<std::size_t>(batch.count);
    int count = 0;
    for (std::size_t i = std::max(vertex, from); i + 3 <= batchEnd && i < to; i += 3) {
      const Box bounds = boundsOf(std::span<const Vertex, 3>(list.vertices.data() + i, 3));
      if (bounds.right < box.left || bounds.left > box.right || bounds.bottom < box.top || bounds.top > box.bottom) {
        continue;
      }
      part.vertices.insert(part.vertices.end(), list.vertices.begin() + static_cast<std::ptrdiff_t>(i),
                           list.vertices.begin() + static_cast<std::ptrdiff_t>(i + 3));
      count += 3;
    }
    if (count > 0) part.batches.push_back({batch.texture, batch.composite, count});
    vertex = batchEnd;
  }
}

}  // namespace engine
