#pragma once

#include <functional>

#include "game/ui/ProgressBar.h"

namespace game {

/// A full bar that stands for a length of time. It shows what is left of a time that is counted elsewhere, or, once
/// started, empties by itself and then removes itself.
class DrainingBar : public engine::Fluent<DrainingBar, ProgressBar> {
public:
  /// The small bar of a combo or of an offer that runs out.
  DrainingBar(engine::Stage& stage, Millis length);
  DrainingBar(engine::Stage& stage, Millis length, BarOptions look);

  /// How many times faster than the clock it empties.
  double speed = 1;

  /// Empties in steps of `tick`.
  void start(Millis tick, std::function<void()> onEmpty);

  void show(Millis left);

private:
  engine::Timer timer_;
};

}  // namespace game
