/*
 * Moves a content group behind a clipped window. Touches pass through `track`, which starts a
 * drag, follows it and releases it; release and wheel then glide to a resting place through
 * `comeToRest`. `setPosition` is where the offset changes, and it keeps the scroll bar in step.
 * Offsets run from 0 down to `lowestPosition`.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Stage.h"

namespace engine {
namespace {

constexpr double kDragThreshold = 8;
constexpr double kOverdragShare = 0.4;
constexpr double kWheelStep = 45;
constexpr Millis kFlingReach = 260ms;   // how far a fling carries, as time at the finger's last speed
constexpr Millis kFingerAtRest = 90ms;  // a finger that lay still this long flings nothing
constexpr double kScrollBarWidth = 3;

}  // namespace

ScrollView::ScrollView(Stage& stage, const ScrollOptions& options)
    : Fluent(stage), options_(options), content_(add<Group>()) {
  at(options.box.center());
  clip = Box::around({}, options.box.size());
  // The origin is the window's centre, where a mask belongs; the content hangs from its corner.
  add<Group>().at(clip->corner()).insert(content_);
  // The hit area lies behind the content, so controls there get a touch first.
  addHitArea(clip->size()).toBack();
  if (options.hasScrollBar) scrollBar_ = add<Rectangle>(Vec2{}, kBlack.withAlpha(0.35)).rounded(kScrollBarWidth / 2);
  onTouch([this](const Touch& touch) { return track(touch); });
}

void ScrollView::scrollToPosition(double position, Millis time, std::function<void()> onComplete) {
  glide_.cancel();
  goal_ = position;
  if (time <= 0ms) setPosition(position);
  // At least one frame, so even a time of 0 reports completion through the timer, not within this
  // call.
  const int frames = std::max(1, static_cast<int>(std::lround(time / Stage::kFrame)));
  const auto step = [=, this, from = getContentPosition(), frame = 0]() mutable {
    const double share = ease(Ease::outQuad, static_cast<double>(++frame) / frames);
    setPosition(from * (1 - share) + position * share);
    if (frame == frames && onComplete) onComplete();
  };
  glide_ = every(Stage::kFrame, step, frames);
}

bool ScrollView::claimsDrag(const Touch& touch) const {
  return !isLocked_ && std::abs(along(touch.offset())) > kDragThreshold;
}

bool ScrollView::onWheel(double notches) {
  if (isLocked_ || drag_) return false;
  // Counting from the goal of a running glide lets quick notches add up: two of -1 from 0 aim at
  // -90, however far the content has come.
  const double from = glide_.active() ? goal_ : getContentPosition();
  const double step = options_.pageLength > 0 ? std::copysign(options_.pageLength, notches) : notches * kWheelStep;
  comeToRest(from + step, 200ms);
  return true;
}

bool ScrollView::track(const Touch& touch) {
  if (touch.phase == TouchPhase::began && !isLocked_) {
    touchBegan.emit();
    takeFocus();
  }
  // A running drag goes on without the focus, so that it still gets its release.
  if (!hasFocus() && !drag_) return false;

  const double finger = along(contentToLocal(touch.position));
  if (!drag_) {
    glide_.cancel();
    // Anchored where the finger is now, so a drag taken over from a control starts without a jump.
    // Content at -100 and finger at 30 give a grip of -130; at finger 10 the content goes to -120.
    drag_ = {getContentPosition() - finger, finger, touch.time, 0};
  }
  // A resting finger leaves `drag_->time` alone, which is how `release` knows how long it has lain
  // still.
  if (touch.phase != TouchPhase::cancelled && finger != drag_->finger) follow(finger, touch.time);
  if (touch.isOver()) release(touch.time);
  return true;
}

void ScrollView::follow(double finger, Millis time) {
  // Several events may arrive within one frame, so the speed is smoothed over them.
  const double elapsed = std::max(time - drag_->time, Stage::kFrame / 2).count();
  drag_ = {drag_->grip, finger, time, std::lerp(drag_->speed, (finger - drag_->finger) / elapsed, 0.5)};
  const double wanted = drag_->grip + finger;
  // Within the range both ends of the lerp agree. Beyond it the content follows by 40%: 50 past
  // the start shows as 20.
  setPosition(std::lerp(std::clamp(wanted, lowestPosition(), 0.0), wanted, kOverdragShare));
  scrolled.emit();
}

void ScrollView::release(Millis time) {
  const bool flings = options_.hasMomentum && options_.pageLength <= 0 && time - drag_->time < kFingerAtRest;
  const double reach = flings ? drag_->speed * kFlingReach.count() : 0;
  drag_.reset();
  // A quadratic ease-out starts at twice its mean speed, so covering the reach in twice the fling
  // time sets off at the finger's speed. A speed of 0.5 carries 130 units.
  comeToRest(getContentPosition() + reach, flings ? 2 * kFlingReach : 300ms);
}

void ScrollView::comeToRest(double position, Millis time) {
  // Rounds to the nearest page before clamping: with pages of 100, -130 rests at -100 and -160 at
  // -200.
  if (const double page = options_.pageLength; page > 0) position = std::floor(position / page + 0.5) * page;
  scrollToPosition(std::clamp(position, lowestPosition(), 0.0), time, [this] { scrolled.emit(); });
}

void ScrollView::setPosition(double position) {
  (options_.axis == Axis::horizontal ? content_.x : content_.y) = position;
  const double range = -lowestPosition();
  if (!scrollBar_ || range <= 0) return;
  const double window = clip->height();
  // The bar takes the window's share of the whole: a window of 100 with a range of 300 gives a
  // length of 25.
  const double length = window * window / (window + range);
  const double top = clip->top + std::clamp(-position / range, 0.0, 1.0) * (window - length);
  scrollBar_->sized(kScrollBarWidth, length).at(clip->right - kScrollBarWidth, top + length / 2);
}

double ScrollView::lowestPosition() const {
  // A given length spares measuring the content. Otherwise the bounds are read at each call, so
  // objects added later count.
  const Box bounds = options_.scrollLength > 0 ? Box{} : content_.localBounds();
  const double length = std::max(options_.scrollLength, along({bounds.right, bounds.bottom})) + options_.padding;
  // With pages, the page length replaces the window's, so the last page can reach its place.
  // Content shorter than that gives 0 and does not scroll.
  return std::min(0.0, (options_.pageLength > 0 ? options_.pageLength : along(clip->size())) - length);
}

}  // namespace engine
