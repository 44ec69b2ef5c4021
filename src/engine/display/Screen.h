#pragma once

#include "engine/base/Geometry.h"

namespace engine {

/// The content area, whose top left corner is the origin of screen coordinates, and the margins seen beside it.
struct Screen {
  double width = 480;
  double height = 320;

  /// The letterbox margin that is seen at each side of the content area.
  double gap = 0;

  /// The content scales from which the "@2" and the "@4" pictures are used.
  double scaleFor2x = 1.5;
  double scaleFor4x = 3;

  constexpr Vec2 center() const { return {width / 2, height / 2}; }
  constexpr double visibleWidth() const { return width + 2 * gap; }
  constexpr Vec2 visibleSize() const { return {visibleWidth(), height}; }
  constexpr double left() const { return -gap; }
  constexpr double right() const { return width + gap; }
  constexpr Box visible() const { return {left(), 0, right(), height}; }

  /// The pictures' pixels per content unit at a content scale.
  constexpr double densityAt(double scale) const { return scale >= scaleFor4x ? 4 : scale >= scaleFor2x ? 2 : 1; }

  /// From screen coordinates to the pixels of a window, in which the visible area stands centred and as large as fits.
  Transform fitInto(Vec2 pixels) const;
};

}  // namespace engine
