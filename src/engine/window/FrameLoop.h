#pragma once

#include <functional>

#include "engine/base/Clock.h"

namespace engine {

class Stage;
class Window;

/// Turns real time into the stage's fixed steps.
class FramePacer {
public:
  /// How many steps to take now that this much more time has passed. Time that is too long to catch up on, after a
  /// stall or a sleep, gives no steps and comes back as `skipped`.
  struct Due {
    int steps;
    Millis skipped;
  };
  Due advance(Millis elapsed);

  Millis untilNextStep() const;

private:
  Millis owed_{0};
};

/// Runs a stage in a window at 60 frames a second until `keepRunning`, which is asked once a frame, says no.
/// While the window is minimised nothing is drawn and only the clock moves.
void runFrameLoop(Stage& stage, Window& window, const std::function<bool()>& keepRunning);

}  // namespace engine
