#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Random.h"
#include "game/ui/Display.h"

namespace game {

/// The map behind the hub, with clouds that drift across it.
class WorldMap : public Group {
public:
  /// The clouds have a generator of their own, so that time spent on the hub never changes a game's course.
  WorldMap(engine::Stage& stage, std::uint64_t seed);

  void startCloud();
  void stopCloud() { drift_.cancel(); }

private:
  struct Cloud {
    Ref<Image> image;
    /// In units per frame.
    double speed = 0;
  };

  void driftClouds();
  double cloudHeight();

  engine::Random random_;
  std::vector<Cloud> clouds_;
  engine::Timer drift_;
};

}  // namespace game
