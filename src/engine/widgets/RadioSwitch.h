#pragma once

#include "engine/widgets/Button.h"

namespace engine {

/// A button that stays on when tapped, and turns off the other radio switches of its parent.
class RadioSwitch : public Fluent<RadioSwitch, Button> {
public:
  RadioSwitch(Stage& stage, Frame onFrame, Frame offFrame, bool isOn = false);

  bool isOn() const { return isOn_; }

  /// Turns the switch on without telling its listeners.
  void turnOn();

  /// After every tap, also of a switch that was on already.
  Signal<> pressed;

private:
  void setOn(bool isOn);

  Frame onFrame_;
  Frame offFrame_;
  bool isOn_ = false;
};

}  // namespace engine
