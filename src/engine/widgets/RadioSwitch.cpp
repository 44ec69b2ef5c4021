/*
 * Keeps one switch on among the direct children of a parent by setting each of them in turn; the
 * constructor sets only itself.
 */
#include "engine/widgets/RadioSwitch.h"

namespace engine {

RadioSwitch::RadioSwitch(Stage& stage, Frame onFrame, Frame offFrame, bool isOn)
    : Fluent(stage, Frame{}), onFrame_(std::move(onFrame)), offFrame_(std::move(offFrame)) {
  setOn(isOn);
  onTap([this] {
    // Switched before the signal, so listeners see the new state.
    turnOn();
    pressed.emit();
  });
}

void RadioSwitch::turnOn() {
  // Needs a parent. The loop meets this switch too, and turns it on.
  for (const auto& sibling : parent()->children()) {
    if (auto* other = dynamic_cast<RadioSwitch*>(sibling.get())) other->setOn(other == this);
  }
}

void RadioSwitch::setOn(bool isOn) {
  isOn_ = isOn;
  setFrames(isOn ? onFrame_ : offFrame_);
}

}  // namespace engine
