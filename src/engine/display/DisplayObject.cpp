/*
 * Places display objects within their parents, draws and hit-tests them, and ties their timers and
 * tweens to a clock. Coordinates go through toParent(), which drawing applies on the way down the
 * tree and hit testing inverts. Clocks are looked up the other way, from an object through its
 * parents. Removal closes the scope first and hands the memory to the stage afterwards, so a
 * removed object can still exist for a while.
 */
#include "engine/display/DisplayObject.h"

#include <cmath>
#include <stdexcept>

#include "engine/Stage.h"
#include "engine/assets/PictureFile.h"
#include "engine/motion/TimerManager.h"
#include "engine/render/Painter.h"

namespace engine {

void failOnStaleRef() {
  throw std::logic_error("A display object was used after its removal.");
}

DisplayObject::~DisplayObject() = default;

Transform DisplayObject::toParent() const {
  Transform placed{xScale, 0, 0, yScale, x, y};
  if (rotation != 0) {
    const auto radians = static_cast<float>(rotation * kRadiansPerDegree);
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    placed = {cos * xScale, sin * xScale, -sin * yScale, cos * yScale, x, y};
  }
  // The pivot has to land on (x, y), so the translation is the image of the negated pivot. A 100
  // by 50 picture anchored top left has its pivot at (-50, -25); at scale 2 the translation
  // becomes (x + 100, y + 50), which puts that corner exactly at (x, y).
  const Vec2 origin = placed(-pivot());
  placed.tx = origin.x;
  placed.ty = origin.y;
  return placed;
}

Transform DisplayObject::toContent() const {
  return parent_ ? parent_->toContent() * toParent() : toParent();
}

Vec2 DisplayObject::pivot() const {
  const Box bounds = localBounds();
  return {bounds.left + anchor.x * bounds.width(), bounds.top + anchor.y * bounds.height()};
}

bool DisplayObject::isShown() const {
  return isVisible && alpha > 0 && !isRemoved() && (!parent_ || parent_->isShown());
}

void DisplayObject::setMask(std::string_view path) {
  mask_ = path.empty() ? nullptr : stage_.assets.mask(path);
}

void DisplayObject::toFront() {
  if (parent_) parent_->insert(*this);
}

void DisplayObject::toBack() {
  if (parent_) parent_->insert(*this, 0);
}

// The mark comes before the release, so that the scope is closed by the time the object leaves the
// tree. An object without a parent, such as a root, stays as it is, and a second call does
// nothing.
void DisplayObject::remove() {
  if (!parent_ || isRemoved()) return;
  markRemoved();
  stage_.bury(parent_->release(*this));
}

TimerManager* DisplayObject::clock() const {
  for (const DisplayObject* object = this; object; object = object->parent_) {
    // An object's own clock ends the search even when it is null; that is how runThroughPauses()
    // shields a subtree from the clock above.
    if (object->hasOwnClock_) return object->clock_;
  }
  return nullptr;
}

// Walks up to the nearest clock. If there is none and the topmost object is not the stage's root,
// the tree is still detached, and the timer waits in the list of that topmost object, the one that
// adopt() will later ask to pass it on.
Timer DisplayObject::clocked(Timer timer) const {
  const DisplayObject* top = this;
  for (const DisplayObject* object = this; object; object = object->parent_) {
    if (object->hasOwnClock_) {
      if (object->clock_) object->clock_->track(timer);
      return timer;
    }
    top = object;
  }
  if (top != &stage_.root()) top->unclocked_.push_back(timer);
  return timer;
}

void DisplayObject::passOnUnclocked() const {
  // The list is emptied before the walk, so that no timer is handed over twice. The parent must
  // already be set, or clocked() would put the timers straight back into this list.
  for (const Timer& timer : std::exchange(unclocked_, {})) clocked(timer);
}

Tween DisplayObject::tweenTo(TweenParams params) {
  return clocked(stage_.tweens.to(*this, std::move(params)));
}

Tween DisplayObject::tweenFrom(TweenParams params) {
  return clocked(stage_.tweens.from(*this, std::move(params)));
}

void DisplayObject::cancelTweens() const {
  stage_.tweens.cancel(*this);
}

Timer DisplayObject::after(Millis delay, std::function<void()> callback) const {
  return clocked(stage_.timers.after(*this, delay, std::move(callback)));
}

Timer DisplayObject::every(Millis interval, std::function<void()> callback, int runs) const {
  return clocked(stage_.timers.every(*this, interval, std::move(callback), runs));
}

Timer DisplayObject::everyFrame(std::function<void()> callback) const {
  return every(Stage::kFrame, std::move(callback));
}

void DisplayObject::onTap(std::function<void()> listener) {
  onTapAt([listener = std::move(listener)](Vec2) {
    listener();
    return true;
  });
}

void DisplayObject::takeFocus() {
  stage_.input.setFocus(*this);
}

bool DisplayObject::hasFocus() const {
  return stage_.input.focus() == this;
}

void DisplayObject::draw(Painter& painter, const PaintState& parentState) const {
  if (!isVisible || alpha <= 0) return;
  // An alpha above 1 counts as 1, and a normal blend mode takes over the parent's.
  const PaintState state{parentState.transform * toParent(),
                         parentState.alpha * static_cast<float>(std::min(alpha, 1.0)),
                         blendMode == Blend::normal ? parentState.blend : blendMode, parentState.clip};
  if (!mask_) return paint(painter, state);
  painter.masked(this, *mask_, state.transform * maskToLocal(), state,
                 [&](const PaintState& inside) { paint(painter, inside); });
}

void DisplayObject::collectHits(Vec2 point, std::vector<DisplayObject*>& hits) {
  // A hidden group that is not hit-testable itself returns here, so its children get no touches
  // even if they are hit-testable.
  if ((!isVisible || alpha <= 0) && !isHitTestable) return;
  const Vec2 local = toParent().inverse()(point);
  if (!mask_ || mask_->shows(maskToLocal().inverse()(local))) collectOwnHits(local, hits);
}

void DisplayObject::collectOwnHits(Vec2 local, std::vector<DisplayObject*>& hits) {
  if (localBounds().contains(local)) hits.push_back(this);
}

// Made on first use and kept apart from the scope's token: the token goes at removal, this one
// only with the memory. Ref tells a removed object from a freed one by the difference.
std::weak_ptr<void> DisplayObject::identity() const {
  if (!identity_) identity_ = std::make_shared<char>();
  return identity_;
}

}  // namespace engine
