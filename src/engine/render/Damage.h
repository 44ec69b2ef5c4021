#pragma once

#include <functional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/DrawList.h"

namespace engine {

/// Whether a batch's texture is opaque all over, so that what it is drawn over is hidden wherever it is solid.
using IsOpaque = std::function<bool(const Batch&)>;

/// The areas of a target, in whole pixels, whose pixels may differ between one list and the next: where triangles
/// moved, came, went or changed their colours, and where a layer that has changed is shown, but not where a solid
/// rectangle drawn after them hides them. A few rectangles that together cover them, none overlapping.
std::vector<Box> changedAreas(const DrawList& before, const DrawList& after, Vec2 size, const IsOpaque& isOpaque = {});

/// The part of the list that lies in a box: each batch with only its triangles that reach into it, in their order.
void cutTo(const DrawList& list, const Box& box, DrawList& part);

}  // namespace engine
