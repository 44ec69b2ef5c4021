#include "game/ui/MovingBackground.h"

#include <cmath>

namespace game {

// The pattern repeats every two columns and every row. So the tiles move as one, and step back by a whole period.
MovingBackground::MovingBackground(engine::Stage& stage, const Frame& tile, Mode mode)
    : Fluent(stage), period_(2 * tile.size.x, tile.size.y), tiles_(add<Group>()) {
  if (!tile) return;
  const Vec2 size = tile.size;
  const int firstColumn = static_cast<int>(std::floor(stage.screen.left() / size.x));
  for (int column = firstColumn; (column - 0.5) * size.x < stage.screen.right() + period_.x; ++column) {
    const double shift = mode == Mode::zagged && column % 2 == 0 ? size.y / 2 : 0;
    for (double y = shift - 2 * size.y; y - size.y / 2 < stage.screen.height; y += size.y) {
      tiles_->add<Image>(tile).at(column * size.x, y);
    }
  }
}

void MovingBackground::start() {
  if (drift_.active() || tiles_->children().empty()) return;
  drift_ = everyFrame([this] { tiles_->at(std::fmod(tiles_->x - 1, period_.x), std::fmod(tiles_->y + 1, period_.y)); });
}

}  // namespace game
