#pragma once

#include "engine/base/Color.h"

namespace engine {

/// A plain colour or a vertical gradient.
struct Fill {
  Color top = kWhite;
  Color bottom = kWhite;

  constexpr Fill() = default;
  constexpr Fill(Color color) : top(color), bottom(color) {}
  constexpr Fill(Gradient gradient) : top(gradient.from), bottom(gradient.to) {}

  /// The colour at a share of the way down.
  constexpr Color at(double share) const { return mix(top, bottom, share < 0 ? 0.f : share > 1 ? 1.f : float(share)); }

  bool operator==(const Fill&) const = default;
};

}  // namespace engine
