#pragma once

#include "game/ui/Display.h"

namespace game {

/// The day's clock, which shows the time left as "1:05". It counts the ticks that it is given, and has none of its own.
class CountDownTimer : public engine::Fluent<CountDownTimer, Group> {
public:
  CountDownTimer(engine::Stage& stage, int seconds);

  int totalTime;
  /// The ticks counted so far.
  int currentTime = 0;

  /// False from the tick after the one that showed "0:00".
  bool tick();
  /// The digits stay as they are until the next tick.
  void resetTime() { currentTime = 0; }
  void addTime(int seconds);
  /// Pulses until the time is up.
  void startWiggle() { wiggle(xScale); }

private:
  void show(int seconds);
  void wiggle(double restScale);

  // Each digit has a text of its own, so that none shifts as its neighbours change.
  Ref<Text> firstDigitText_, secondDigitText_, thirdDigitText_;
};

}  // namespace game
