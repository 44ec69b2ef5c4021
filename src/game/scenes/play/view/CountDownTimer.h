#pragma once

#include "game/ui/Display.h"

namespace game {

/// The day's clock, which shows the time left as "1:05".
class CountDownTimer : public engine::Fluent<CountDownTimer, Group> {
public:
  CountDownTimer(engine::Stage& stage, int seconds);

  void show(int seconds);
  /// Pulses until it shows that the time is up.
  void startWiggle() { wiggle(xScale); }

private:
  void wiggle(double restScale);

  // Each digit has a text of its own, so that none shifts as its neighbours change.
  Ref<Text> firstDigitText_, secondDigitText_, thirdDigitText_;
  int shown_ = 0;
};

}  // namespace game
