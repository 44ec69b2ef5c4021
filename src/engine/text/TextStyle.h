#pragma once

#include <string>

#include "engine/base/Fill.h"

namespace engine {

enum class Align { left, center, right };

/// How a text looks and how much room it has. All lengths are content units.
struct TextStyle {
  /// A family name; empty for the system's own font.
  std::string font;
  double size = 12;
  Fill fill = kWhite;
  Align align = Align::center;

  /// With a width the text is a block of that width, and wraps.
  double width = 0;

  /// With a height the block is that high, its lines start at its top, and the letters shrink until they all fit.
  double height = 0;

  /// The letters shrink until no line is wider than this; a text that would become illegible is cut short instead.
  double maxWidth = 0;

  /// Like `height`, but a shorter text is only as high as its lines, and so stays centred.
  double maxHeight = 0;

  /// The thickness of a line round the letters.
  double outline = 0;
  Fill outlineFill = kBlack;

  /// Thickens the outline downwards.
  bool hasShadow = false;
  bool isEmbossed = false;
};

}  // namespace engine
