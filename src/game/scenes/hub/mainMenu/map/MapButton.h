#pragma once

#include "game/ui/Display.h"

namespace game {

/// A country or a stage on its carousel: full size while it has the focus, smaller beside it, and all but gone while
/// the other carousel is up.
class MapButton : public engine::Fluent<MapButton, Group> {
public:
  static constexpr Millis kResizeTime = 200ms;

  MapButton(engine::Stage& stage, bool isFocused) : Fluent(stage), isFocused_(isFocused) { scaled(restingScale()); }

  void setFocused(bool isFocused) {
    isFocused_ = isFocused;
    resize();
    isFocused ? startMoving() : stopMoving();
  }

  void setHiding(bool isHiding) {
    isHiding_ = isHiding;
    resize();
  }
  bool isHiding() const { return isHiding_; }

protected:
  /// What the button does to show that it has the focus.
  virtual void startMoving() = 0;
  virtual void stopMoving() = 0;

private:
  double restingScale() const { return (isFocused_ ? 1 : 0.7) * (isHiding_ ? 0.1 : 1); }
  void resize() { tweenTo({.scale = restingScale(), .alpha = isHiding_ ? 0 : 1, .time = kResizeTime}); }

  bool isFocused_;
  bool isHiding_ = false;
};

}  // namespace game
