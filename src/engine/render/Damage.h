#pragma once

#include <functional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/DrawList.h"

namespace engine {

/// Whether a batch's texture is opaque wherever it is read for samples taken in a region, in texture coordinates, so
/// that what a picture of it is drawn over is hidden wherever the picture is solid.
using IsOpaque = std::function<bool(const Batch&, const Box& region)>;

/// An area of a target that is drawn again, from one of its list's triangles on.
struct RedrawnPart {
  Box area;
  /// The first triangle drawn there. What those before it make there is copied from the pixels kept under what moves.
  std::size_t from = 0;

  bool operator==(const RedrawnPart&) const = default;
};

/// How the next frame is drawn over the one on the screen.
struct Redraw {
  /// The areas of the pixels kept under what moves that are drawn anew, each with the triangles before `from`.
  std::vector<RedrawnPart> under;
  /// The areas, in whole pixels, whose pixels may differ from those on the screen, each drawn from `from` on. A few
  /// rectangles that together cover them, none overlapping.
  std::vector<RedrawnPart> frame;

  double area() const;
};

/// Follows the frames shown, and what a frame's pixels under what moves hold, tile by tile: the frame drawn up to the
/// first triangle that changed there. Drawing a tile again then takes one copy of those pixels and the triangles from
/// that one on, not all that lie under them again.
class KeptFrame {
public:
  /// From the list last shown to the next. The areas that may differ are where triangles moved, came, went or changed
  /// their colours, and where a layer that has changed is shown, but not where a solid rectangle drawn after them hides
  /// them.
  Redraw next(const DrawList& before, const DrawList& after, Vec2 size, const IsOpaque& isOpaque = {});

  /// Forgets what the pixels under what moves hold, so that they are drawn anew wherever they are needed.
  void forget();

private:
  Vec2 size_;
  /// For each tile, how many of the shown list's first triangles its pixels under what moves hold, if any.
  std::vector<std::size_t> depths_;
};

/// The part of the list that lies in a box: each batch with only its triangles that reach into it, in their order,
/// of the triangles from `first` to before `last`.
void cutTo(const DrawList& list, const Box& box, DrawList& part, std::size_t first = 0,
           std::size_t last = static_cast<std::size_t>(-1));

}  // namespace engine
