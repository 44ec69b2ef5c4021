/*
 * Shows one of two pictures, or a tint, according to the touches it tracks. Changes of frames,
 * enabling and touch all end in `showPressed`, which alone sets the picture.
 */
#include "engine/widgets/Button.h"

namespace engine {
namespace {

constexpr double kLabelShare = 0.84;
constexpr Color kPressedTint = Color::gray(0.8);

}  // namespace

Button::Button(Stage& stage, Frame defaultFrame, Frame overFrame) : Fluent(stage), image_(add<Image>(Frame{})) {
  setFrames(std::move(defaultFrame), std::move(overFrame));
  onTouch([this](const Touch& touch) { return track(touch); });
}

Button& Button::labelled(std::string text, TextStyle style, Vec2 offset) {
  // A button 100 wide limits its label to 84.
  if (style.maxWidth <= 0 && style.width <= 0) style.maxWidth = width() * kLabelShare;
  // A second call replaces the earlier label.
  label_.remove();
  label_ = add<Text>(std::move(text), std::move(style)).at(offset);
  return *this;
}

void Button::setFrames(Frame defaultFrame, Frame overFrame) {
  defaultFrame_ = std::move(defaultFrame);
  overFrame_ = std::move(overFrame);
  showPressed(false);
}

void Button::setEnabled(bool isEnabled) {
  isEnabled_ = isEnabled;
  showPressed(false);
}

void Button::collectOwnHits(Vec2 local, std::vector<DisplayObject*>& hits) {
  if (isEnabled_) Group::collectOwnHits(local, hits);
}

bool Button::track(const Touch& touch) {
  if (touch.phase == TouchPhase::began) takeFocus();
  const bool isMine = hasFocus();
  // Runs for touches of others too, so a button that lost the focus is shown released. Sliding off
  // the button releases it, and sliding back presses it again.
  showPressed(isMine && !touch.isOver() && localBounds().contains(contentToLocal(touch.position)));
  return isMine;
}

void Button::showPressed(bool isPressed) {
  const bool hasOwnPicture = overFrame_ && overFrame_.name != defaultFrame_.name;
  image_.setFrame(isPressed && hasOwnPicture ? overFrame_ : defaultFrame_);
  // Releasing resets the tint to white, whatever was set on the image before.
  if (!hasOwnPicture) image_.tint = isPressed ? kPressedTint : kWhite;
}

}  // namespace engine
