/*
 * Turns raw finger, wheel and key events into calls on display objects. A touch runs through
 * dispatch(), which records it, may hand the focus to an object that claims the drag, delivers the
 * event, and at the end decides whether it was a tap. The public entry points for fresh input let
 * the stage settle afterwards. Handlers may remove objects, so lists of hits hold references that
 * are checked before use.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/Stage.h"

namespace engine {
namespace {

bool holds(const std::vector<Ref<DisplayObject>>& objects, const DisplayObject& wanted) {
  return std::ranges::find(objects, &wanted, &Ref<DisplayObject>::get) != objects.end();
}

}  // namespace

void Input::touch(TouchPhase phase, Vec2 position) {
  dispatch(phase, position);
  stage_.settle();
}

void Input::cancelTouch() {
  // A touch whose end is being delivered is already over, so a handler that cancels it then causes
  // no second end.
  if (touch_ && !touch_->isOver()) dispatch(TouchPhase::cancelled, touch_->position);
}

void Input::dispatch(TouchPhase phase, Vec2 position) {
  if (phase == TouchPhase::began) {
    // A new finger first cancels a touch still under way, so its receiver sees an end.
    cancelTouch();
    touch_ = Touch{.start = position};
    pressed_ = objectsAt(position);
    hasStrayed_ = false;
  }
  // Moves and ends without a beginning, or after a cancel, are dropped.
  if (!touch_) return;

  // Works on a copy, as a handler may cancel the touch and reset the member.
  const Touch event = *(touch_ = Touch{phase, position, touch_->start, stage_.clock.now()});
  // Straying sticks: a finger that moves 12 away and comes back still taps nothing unless
  // forgiven.
  hasStrayed_ |= event.offset().length() > kTapSlop;
  // Comes before delivery, so the object that claims the drag receives this very move.
  if (phase == TouchPhase::moved) offerDrag(event);
  deliver(event);

  if (event.isOver()) {
    // A finger that slid off a control has changed its mind, and must not tap what lies behind the control.
    const bool isForgiven = focus_ && focus_->forgivesDrag() && holds(objectsAt(position), *focus_);
    const bool isTap = phase == TouchPhase::ended && (!hasStrayed_ || isForgiven);
    // Cleared before the tap, so a tap handler finds no touch under way and setFocus() does
    // nothing there.
    touch_.reset();
    focus_ = {};
    if (isTap) deliverTap(position);
  }
}

void Input::wheel(Vec2 position, double notches) {
  for (const auto& object : objectsAt(position)) {
    if (object && (object->onWheel(notches) || object->swallowsInput_)) break;
  }
  stage_.settle();
}

void Input::pressBackKey() {
  backKey.emit();
  stage_.settle();
}

void Input::press(Key key) {
  keyPressed.emit(key);
  stage_.settle();
}

void Input::type(std::string_view text) {
  typed.emit(text);
  stage_.settle();
}

void Input::setFocus(DisplayObject& object) {
  if (!touch_ || focus() == &object) return;
  // The focus changes hands before the former holder hears of the cancel, so its handler already
  // sees the new one.
  const auto former = std::exchange(focus_, object);
  if (former) former->touched_.emit({TouchPhase::cancelled, touch_->position, touch_->start, touch_->time});
}

std::vector<Ref<DisplayObject>> Input::objectsAt(Vec2 position) const {
  std::vector<DisplayObject*> hits;
  if (stage_.screen.visible().contains(position)) stage_.root().collectHits(position, hits);
  std::vector<Ref<DisplayObject>> objects;
  objects.reserve(hits.size());
  for (DisplayObject* hit : hits) objects.emplace_back(*hit);
  return objects;
}

void Input::deliver(const Touch& touch) {
  // The holder of the focus gets the touch wherever the finger is, and nobody else is asked even
  // if it declines.
  if (focus_) {
    focus_->touched_.emit(touch);
    return;
  }
  for (const auto& object : objectsAt(touch.position)) {
    if (object && (object->touched_.emit(touch) || object->swallowsInput_)) return;
  }
}

void Input::offerDrag(const Touch& touch) {
  // Asks the holder of the focus, then its ancestors; without a focus no drag is offered.
  for (DisplayObject* object = focus(); object; object = object->parent()) {
    if (!object->claimsDrag(touch)) continue;
    setFocus(*object);
    hasStrayed_ = true;
    return;
  }
}

void Input::deliverTap(Vec2 position) {
  for (const auto& object : objectsAt(position)) {
    // Objects that neither listen for taps nor swallow input let the tap through to those behind.
    if (!object || (object->tapped_.empty() && !object->swallowsInput_)) continue;
    // What appeared under the finger while it was down, a dialog's button say, was not what the player aimed at.
    if (!holds(pressed_, *object) || object->tapped_.emit(position) || object->swallowsInput_) return;
  }
}

}  // namespace engine
