/*
 * Turns rectangles and lines into polygons with soft edges. A rounded path yields outlines at
 * various distances from the box's edge, and bands between two of them carry the fill's fade, the
 * stroke and the stroke's own fades. The distances are worked out from the transform's scale, so a
 * fade stays about one pixel wide at any zoom.
 */
#include "engine/display/Shapes.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Painter.h"

namespace engine {
namespace {

using Outline = std::vector<Painter::Corner>;

/// Walks clockwise round a box with rounded corners, `outset` units outside its edge.
class RoundedPath {
public:
  // The radius is held to half the shorter side. The steps per quarter grow with the root of the
  // radius in pixels: 16 pixels give 6 steps, within limits of 2 and 24.
  RoundedPath(Box box, double radius, double pixelsPerUnit)
      : box_(box),
        radius_(std::clamp(radius, 0.0, std::min(box.width(), box.height()) / 2)),
        steps_(std::clamp(static_cast<int>(1.5 * std::sqrt(radius_ * pixelsPerUnit)), 2, 24)) {}

  Outline outline(double outset, const Fill& fill, float coverage) const {
    // Keeps the arc's radius, inset + outset, from going negative when the outline lies further
    // inside than the corners are round; the arc then shrinks to a point.
    const double inset = std::max(radius_, -outset);
    const Vec2 centers[] = {{box_.right - inset, box_.bottom - inset},
                            {box_.left + inset, box_.bottom - inset},
                            {box_.left + inset, box_.top + inset},
                            {box_.right - inset, box_.top + inset}};
    Outline corners;
    for (int quarter = 0; quarter < 4; ++quarter) {
      for (int step = 0; step <= steps_; ++step) {
        const double angle = 90 * kRadiansPerDegree * (quarter + static_cast<double>(step) / steps_);
        const Vec2 point = centers[quarter] + Vec2{std::cos(angle), std::sin(angle)} * (inset + outset);
        const Color color = fill.at((point.y - box_.top) / box_.height());
        corners.push_back({point, color.withAlpha(color.a * coverage)});
      }
    }
    return corners;
  }

private:
  Box box_;
  double radius_;
  int steps_;
};

// Both outlines must have equally many points, which holds for outlines of one path. The last
// point joins up with the first.
void paintBand(Painter& painter, const PaintState& state, const Outline& inner, const Outline& outer) {
  for (std::size_t i = 0; i < inner.size(); ++i) {
    const std::size_t next = (i + 1) % inner.size();
    const Painter::Corner corners[] = {inner[i], outer[i], outer[next], inner[next]};
    painter.polygon(state, corners);
  }
}

}  // namespace

void Rectangle::paint(Painter& painter, const PaintState& state) const {
  const Box box = localBounds();
  const double pixelsPerUnit = state.transform.scale();
  if (box.empty() || pixelsPerUnit == 0) return;

  // Edges that cut through pixels fade out over one pixel. Upright ones stay hard, so that rectangles join.
  const double half = 0.5 / pixelsPerUnit;
  const RoundedPath path(box, cornerRadius, pixelsPerUnit);
  if (cornerRadius == 0 && state.transform.isUpright()) {
    const Painter::Corner corners[] = {{{box.left, box.top}, fill.top},
                                       {{box.right, box.top}, fill.top},
                                       {{box.right, box.bottom}, fill.bottom},
                                       {{box.left, box.bottom}, fill.bottom}};
    painter.polygon(state, corners);
  } else {
    // The solid part ends half a pixel inside the edge, and the band fades to nothing half a pixel
    // outside.
    const Outline solid = path.outline(-half, fill, 1);
    painter.polygon(state, solid);
    paintBand(painter, state, solid, path.outline(half, fill, 0));
  }

  if (strokeWidth <= 0) return;
  // At one pixel per unit, a stroke of 4 is solid for 1.5 to each side and fades out by 2.5, so it
  // looks 4 wide. A stroke of a pixel or less keeps only the fades.
  const double reach = std::max(strokeWidth / 2 - half, 0.0);
  const Outline inner = path.outline(-reach, strokeColor, 1);
  const Outline outer = path.outline(reach, strokeColor, 1);
  paintBand(painter, state, path.outline(-reach - 2 * half, strokeColor, 0), inner);
  paintBand(painter, state, inner, outer);
  paintBand(painter, state, outer, path.outline(reach + 2 * half, strokeColor, 0));
}

// The extra thickness makes room for the round ends: from (0, 0) to (100, 0) at thickness 10, the
// box is 110 by 10 around (50, 0), and the end caps are centred on the two points.
Line::Line(Stage& stage, Vec2 from, Vec2 to, Color color, double thickness)
    : Fluent(stage, Vec2{(to - from).length() + thickness, thickness}, color) {
  at((from + to) / 2).rotated(std::atan2(to.y - from.y, to.x - from.x) / kRadiansPerDegree).rounded(thickness / 2);
}

}  // namespace engine
