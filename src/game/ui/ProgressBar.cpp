/*
 * Keeps a value and draws it as the width of a fill, with an optional text. A change by
 * addBarValue also writes the text and reports the end, while setBarValue does neither; both draw
 * through showShare. The text's pulse watches the same value and stops once that stays still.
 */
#include "game/ui/ProgressBar.h"

#include <algorithm>

#include "game/rules/Format.h"

namespace game {
namespace {

constexpr Color kPlainFill = rgb(123, 0, 0);
constexpr Millis kWiggleLeg = 200ms;

DisplayObject& addPiece(Group& parent, const Frame& picture, Vec2 size, std::optional<Color> color, Color plain) {
  if (picture) return parent.add<Image>(picture).tinted(color.value_or(kWhite));
  return parent.add<Rectangle>(size, color.value_or(plain));
}

}  // namespace

ProgressBar::ProgressBar(engine::Stage& stage, const BarOptions& options)
    : Fluent(stage), width_(options.width), goal_(options.goal), reverseMode_(options.reverseMode) {
  const Vec2 size{options.width, options.height};
  addPiece(*this, options.baseImg, size, options.bgColor, kWhite);
  // The mask belongs to a group around the fill, so it keeps its size while the fill is resized.
  fillBar_ = addPiece(add<Group>().masked(options.mask), options.fillImg, size, options.fillColor, kPlainFill);
  fillBar_->anchor = anchor::left;
  fillBar_->x = -width_ / 2;
  showShare(0);
  if (options.frameImg) add<Image>(options.frameImg);
  if (!options.disableBarText) goalText_ = add<Text>("", options.textStyle);
  if (reverseMode_) addBarValue(goal_);
}

// The value is not clamped: with a goal of 3000, adding 200 to 2900 gives 3100 behind a full bar.
bool ProgressBar::addBarValue(double delta, const std::function<void()>& onDone) {
  if (isRemoved()) return false;
  current_ += delta;
  const bool isAtEnd = reverseMode_ ? current_ <= 0 : current_ >= goal_;
  if (isAtEnd) {
    showShare(reverseMode_ ? 0 : 1);
  } else {
    showShare(goal_ > 0 ? current_ / goal_ : 0);
  }
  setText(format_num(current_));
  if (isAtEnd && onDone) onDone();
  return isAtEnd;
}

void ProgressBar::setBarValue(double value) {
  current_ = value;
  showShare(current_ >= goal_ ? 1 : current_ / goal_);
}

void ProgressBar::setText(std::string text) {
  if (goalText_) goalText_->setText(std::move(text));
}

void ProgressBar::startWiggle() {
  if (goalText_) wiggle({});
}

// With a width of 147, 1000 out of 3000 gives a fill 49 wide. A negative share draws as empty.
void ProgressBar::showShare(double share) {
  fillBar_->setSize({std::max(0.0, share) * width_, fillBar_->height()});
}

// After a pulse of 400ms the value is compared with the one the pulse began with. An empty
// valueBefore equals no number, so the first pulse always plays.
void ProgressBar::wiggle(std::optional<double> valueBefore) {
  goalText_->cancelTweens();
  if (current_ == valueBefore) {
    goalText_->tweenTo({.scale = 1, .time = kWiggleLeg});
    return;
  }
  const auto again = [this, value = current_] { wiggle(value); };
  goalText_->tweenTo({.scale = 0.9, .time = kWiggleLeg});
  goalText_->tweenTo({.scale = 3, .time = kWiggleLeg, .delay = kWiggleLeg, .onComplete = again});
}

}  // namespace game
