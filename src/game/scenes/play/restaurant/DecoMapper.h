#pragma once

#include <string_view>
#include <vector>

#include "game/config/Edition.h"
#include "game/ui/Display.h"

namespace game {

/// The look of a country's restaurant.
enum class Theme { China, Japan, Korea, Taiwan };

/// In the world edition the theme of the stage's `refName`; in any other, the edition's own.
Theme themeOf(Edition edition, std::string_view refName);

/// A theme's pictures by name, whichever of its atlases holds them.
class DecoMapper {
public:
  DecoMapper(engine::Assets& assets, Theme theme);

  const Theme theme;

  Frame operator[](std::string_view name) const;
  /// The frames whose names are the stem and a number from 1 to `count`.
  std::vector<Frame> series(std::string_view stem, int count) const;

private:
  std::vector<ImageSheet> sheets_;
};

}  // namespace game
