#include "engine/window/FrameLoop.h"

#include <ctime>
#include <thread>

#include "engine/Stage.h"
#include "engine/window/Window.h"

namespace engine {
namespace {

constexpr Millis kLongestCatchUp = 250ms;
constexpr int kMinimizedPollMs = 250;

// A display's frames come a little early or late; without this slack some would get no step and others two.
constexpr Millis kSlack = 3ms;

/// Goes on while the machine sleeps, as the game's clock must.
Millis timeSinceBoot() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

}  // namespace

FramePacer::Due FramePacer::advance(Millis elapsed) {
  const Millis skipped = elapsed > kLongestCatchUp ? elapsed - Stage::kFrame : 0ms;
  owed_ += elapsed - skipped;
  const int steps = static_cast<int>((owed_ + kSlack) / Stage::kFrame);
  owed_ -= steps * Stage::kFrame;
  return {steps, skipped};
}

Millis FramePacer::untilNextStep() const {
  return Stage::kFrame - owed_;
}

void runFrameLoop(Stage& stage, Window& window, const std::function<bool()>& keepRunning) {
  FramePacer pacer;
  for (Millis last = timeSinceBoot(); keepRunning();) {
    if (window.isMinimized()) window.waitForEvent(kMinimizedPollMs);
    const Millis now = timeSinceBoot();
    const Millis elapsed = now - std::exchange(last, now);
    const auto due = window.isMinimized() ? FramePacer::Due{0, elapsed} : pacer.advance(elapsed);
    stage.clock.advance(due.skipped);

    window.pumpEvents(stage);
    if (window.isMinimized()) continue;
    for (int step = 0; step < due.steps; ++step) stage.step();
    // A frame that would show what the screen already shows is neither drawn nor presented.
    if (due.steps > 0) window.show(stage);
    // Where the display does not make us wait, or is faster than the game, sleep instead.
    std::this_thread::sleep_for(pacer.untilNextStep() - (timeSinceBoot() - now) - kSlack / 2);
  }
}

}  // namespace engine
