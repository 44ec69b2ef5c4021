#pragma once

#include "game/ui/Display.h"

namespace game {

/// One frame tiled over the screen, drifting down and to the left without end.
class MovingBackground : public engine::Fluent<MovingBackground, Group> {
public:
  /// When zagged, every other column stands half a tile lower.
  enum class Mode { plain, zagged };

  MovingBackground(engine::Stage& stage, const Frame& tile, Mode mode = Mode::plain);

  void start();
  void stop() { drift_.cancel(); }

private:
  Vec2 period_;
  Ref<Group> tiles_;
  engine::Timer drift_;
};

}  // namespace game
