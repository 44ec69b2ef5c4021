#pragma once

#include "game/config/Constants.h"
#include "game/ui/Display.h"

namespace game {

/// The dark brown that the art is outlined in, for text on boards and for outlines.
inline constexpr Color kInk = Color::hex(0x47231a);

/// A text style that is written as a chain: `primary(15, BROWNCOLOR).wrapped(180, 60)`.
struct Style : engine::TextStyle {
  /// One line, whose letters shrink rather than grow wider than this.
  Style fitted(double limit) const { return with(&Style::maxWidth, limit); }

  /// A column of this width; with a limit, the letters shrink rather than make it higher.
  Style wrapped(double columnWidth, double heightLimit = 0) const {
    return with(&Style::width, columnWidth).with(&Style::maxHeight, heightLimit);
  }

  Style aligned(Align side) const { return with(&Style::align, side); }
  Style outlined(double thickness = 1, Fill lineFill = kBlack) const {
    return with(&Style::outline, thickness).with(&Style::outlineFill, lineFill);
  }
  Style shadowed() const { return with(&Style::hasShadow, true); }
  Style embossed() const { return with(&Style::isEmbossed, true); }

private:
  template <class Value>
  Style with(Value engine::TextStyle::*field, Value value) const {
    Style changed = *this;
    changed.*field = value;
    return changed;
  }
};

inline Style primary(double size, Fill fill = kWhite) {
  return {{.font = PRIMARYFONT, .size = size, .fill = fill}};
}

inline Style secondary(double size, Fill fill = kWhite) {
  return {{.font = SECONDARYFONT, .size = size, .fill = fill}};
}

inline Style fixedWidth(double size, Fill fill = kWhite) {
  return {{.font = FIXEDWIDTHFONT, .size = size, .fill = fill}};
}

/// From channels of 0 to 255.
constexpr Color rgb(int red, int green, int blue, int alpha = 255) {
  return {red / 255.f, green / 255.f, blue / 255.f, alpha / 255.f};
}

}  // namespace game
