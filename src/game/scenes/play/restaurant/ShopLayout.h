#pragma once

#include <span>
#include <string_view>

#include "game/scenes/play/restaurant/DecoMapper.h"

namespace game {

/// One picture, or a pair of them, that a decoration puts on the wall. Lengths are in design units, in which the wall
/// is 192 high, counted from the middle of the counter line.
struct Placement {
  /// Of a mirrored pair, the right-hand copy is flipped.
  enum class Copies { left, right, pair, mirrored };
  /// What `outward` is measured from. A side wall stands at the screen's edge, and its other side is the inner edge.
  enum class From { center, innerEdge, screenEdge, sideWall };
  /// How the frame's name follows from the decoration's `storeImg`.
  enum class Picture {
    storeImg,
    byWallpaper,  ///< With the wallpaper's grade appended.
    fountain,     ///< The first of its frames, spraying water.
    ofFirstGrade  ///< The picture of `firstGrade`, whatever the grade in use.
  };

  std::string_view slot;
  Copies copies;
  /// The distance towards the copy's own side of the screen.
  double outward;
  double y;
  /// The point of a left-hand copy that stands there.
  Vec2 anchor = anchor::center;
  From from = From::center;
  Picture picture = Picture::storeImg;
  double scale = 1;
  /// The grades that show it.
  int firstGrade = 1;
  int lastGrade = 4;
};

/// Where a theme's decorations go.
struct ShopLayout {
  /// From back to front.
  std::span<const Placement> placements;
  /// Until the side walls are bought, what belongs on them hangs where they will stand, clear of the window.
  double sideWallWidth;
};

ShopLayout layoutOf(Theme theme);

}  // namespace game
