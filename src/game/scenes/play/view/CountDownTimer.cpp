/*
 * Shows a number of seconds as minutes and two digits, and pulses until that number reaches zero.
 * The pulse reads the value that show() last stored, so the clock has to be kept up to date from
 * outside for it to end.
 */
#include "game/scenes/play/view/CountDownTimer.h"

#include "game/ui/Controls.h"

namespace game {
namespace {

constexpr Millis kWiggleLeg = 200ms;

}  // namespace

CountDownTimer::CountDownTimer(engine::Stage& stage, int seconds) : Fluent(stage) {
  const Style digits = secondary(12, kInk).outlined(0.75, kWhite);
  thirdDigitText_ = addText(*this, "", digits).anchored(anchor::right).at(-5, 0);
  addText(*this, ":", digits).at(-4, -1);
  secondDigitText_ = addText(*this, "", digits).at(2.5, 0);
  firstDigitText_ = addText(*this, "", digits).at(10.5, 0);
  show(seconds);
}

void CountDownTimer::show(int seconds) {
  shown_ = seconds;
  // 65 gives 65 / 60 = 1, 65 % 60 / 10 = 0 and 65 % 10 = 5. The last needs no % 60, as 60 is a
  // multiple of ten.
  thirdDigitText_->setText(std::to_string(seconds / 60));
  secondDigitText_->setText(std::to_string(seconds % 60 / 10));
  firstDigitText_->setText(std::to_string(seconds % 10));
}

void CountDownTimer::wiggle(double restScale) {
  cancelTweens();
  // Time is checked once per pulse of 400 ms, so a pulse under way finishes before the clock
  // settles at its resting scale.
  if (shown_ <= 0) {
    tweenTo({.scale = restScale, .time = kWiggleLeg});
    return;
  }
  tweenTo({.scale = 0.7, .time = kWiggleLeg});
  tweenTo(
      {.scale = 3, .time = kWiggleLeg, .delay = kWiggleLeg, .onComplete = [this, restScale] { wiggle(restScale); }});
}

}  // namespace game
