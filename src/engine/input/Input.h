#pragma once

#include "engine/display/Group.h"

namespace engine {

enum class Key { backspace, enter };

/// Delivers the one finger, the wheel and the keys. A touch goes to the objects under it, front to back, until one
/// consumes it, or to the object that has taken its focus.
class Input {
public:
  /// A finger that strays further than this is dragging, and taps nothing.
  static constexpr double kTapSlop = 10;

  explicit Input(Stage& stage) : stage_(stage) {}

  void touch(TouchPhase phase, Vec2 position);

  /// Ends the touch under way, if any, as cancelled.
  void cancelTouch();

  void wheel(Vec2 position, double notches);
  void pressBackKey();
  void press(Key key);
  void type(std::string_view text);

  void setFocus(DisplayObject& object);
  DisplayObject* focus() const { return focus_.get(); }

  /// The objects that take input at a point, in the order in which they are asked.
  std::vector<Ref<DisplayObject>> objectsAt(Vec2 position) const;

  Offer<> backKey;
  Offer<Key> keyPressed;
  Offer<std::string_view> typed;

private:
  void dispatch(TouchPhase phase, Vec2 position);
  void deliver(const Touch& touch);
  void offerDrag(const Touch& touch);
  void deliverTap(Vec2 position);

  Stage& stage_;
  std::optional<Touch> touch_;
  Ref<DisplayObject> focus_;
  std::vector<Ref<DisplayObject>> pressed_;
  bool hasStrayed_ = false;
};

}  // namespace engine
