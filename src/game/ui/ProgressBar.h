#pragma once

#include "game/ui/Style.h"

namespace game {

struct BarOptions {
  double width = 0;
  double height = 0;
  double goal = 0;

  /// Without its picture the base or the fill is a plain rectangle.
  Frame baseImg, fillImg, frameImg;
  std::optional<Color> bgColor, fillColor;

  /// The path of a mask that lies still over the fill.
  std::string mask;
  engine::TextStyle textStyle = primary(12, kBlack);

  /// The bar starts full, and reaches its end when it is empty.
  bool reverseMode = false;
  bool disableBarText = false;
};

/// A value between 0 and a goal, drawn as a fill that grows from the left:
/// `parent.add<ProgressBar>(BarOptions{.width = 147, .height = 15, .goal = 3000})`.
class ProgressBar : public engine::Fluent<ProgressBar, Group> {
public:
  ProgressBar(engine::Stage& stage, const BarOptions& options);

  /// Writes the new value as the text. Every call at or past the end calls `onDone` and gives true.
  bool addBarValue(double delta, const std::function<void()>& onDone = {});

  /// Leaves the text as it is.
  void setBarValue(double value);
  double getBarValue() const { return current_; }

  /// Shows at the next change of the value.
  void setGoalValue(double goal) { goal_ = goal; }
  double getGoalValue() const { return goal_; }
  double getRemainTime() const { return goal_ - current_; }

  void setText(std::string text);

  /// Pulses the text for as long as the value keeps changing.
  void startWiggle();

  const DisplayObject& fillBar() const { return *fillBar_; }
  const Ref<Text>& goalText() const { return goalText_; }

private:
  void showShare(double share);
  void wiggle(std::optional<double> valueBefore);

  double width_;
  double goal_;
  bool reverseMode_;
  double current_ = 0;
  Ref<DisplayObject> fillBar_;
  Ref<Text> goalText_;
};

}  // namespace game
