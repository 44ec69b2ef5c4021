#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/DrawList.h"

namespace engine {

/// The areas of a target, in whole pixels, whose pixels may differ between one list and the next: where triangles
/// moved, came, went or changed their colours, and where a layer that has changed is shown. A few rectangles that
/// together cover them, none overlapping.
std::vector<Box> changedAreas(const DrawList& before, const DrawList& after, Vec2 size);

/// The part of the list that lies in a box: each batch with only its triangles that reach into it, in their order.
void cutTo(const DrawList& list, const Box& box, DrawList& part);

}  // namespace engine
