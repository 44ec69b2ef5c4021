/*
 * Moves a strip of pages by finger, wheel or call, and builds the pages as they come near. A touch
 * runs through track, follow and endDrag, which picks a page and hands it to slideTo; the tween
 * ends in restOn. The current page changes on arrival, not when the slide starts. Between touches,
 * drag_ is empty.
 */
#include "game/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "game/ui/Style.h"

namespace game {
namespace {

constexpr double kDragThreshold = 5;
constexpr double kFlickSpeed = 500;
// Two touches with the same time would otherwise divide by zero; 20 units in 0ms count as 2000 per
// second.
constexpr Millis kShortestStretch = 10ms;
constexpr double kDotDistance = 20;

/// A mouse is let go where it last moved to, so the speed before that counts, unless it then lay still this long.
constexpr Millis kFingerAtRest = 60ms;

}  // namespace

Slider::Slider(engine::Stage& stage, SliderOptions options)
    : Fluent(stage), options_(std::move(options)), slides_(add<Group>()), dots_(add<Group>()) {
  onTouch([this](const engine::Touch& touch) { return track(touch); });
  restOn(1);
}

// On page 3, a list cut to 5 items at 4 per page leaves 2 pages, so it rests on 2. An empty list
// still rests on page 1.
void Slider::refresh(int itemCount) {
  options_.itemCount = itemCount;
  slides_->cancelTweens();
  slides_->removeChildren();
  restOn(std::max(1, std::min(currentSlideIndex_, pageCount())));
}

// The sign of the speed does not matter: 320 units at -1000 take 320ms.
void Slider::slideTo(int page, double speed) {
  renderUpTo(page);
  slides_->cancelTweens();
  const Millis time = 1000ms * std::abs((slides_->x - offsetOf(page)) / speed);
  slides_->tweenTo({.x = offsetOf(page), .time = time, .onComplete = [this, page] { restOn(page); }});
  slideStarted.emit(page);
}

bool Slider::claimsDrag(const engine::Touch& touch) const {
  return std::max(std::abs(touch.offset().x), std::abs(touch.offset().y)) > kDragThreshold;
}

bool Slider::onWheel(double notches) {
  const int page = currentSlideIndex_ + (notches > 0 ? -1 : 1);
  // Until a slide arrives the current page is the old one, so further notches the same way aim at
  // the same page.
  if (!drag_ && page >= 1 && page <= builtCount()) slideTo(page, 2 * kSnapSpeed);
  return true;
}

bool Slider::track(const engine::Touch& touch) {
  if (touch.phase == engine::TouchPhase::began) drag_.reset();
  if (!drag_) {
    if (touch.isOver()) return false;
    // With the focus, the end of the drag arrives wherever the finger is lifted.
    takeFocus();
    slides_->cancelTweens();
    drag_ = {slides_->x - touch.position.x, touch.position.x, touch.time};
  }
  // A touch that has not moved sideways leaves the time and speed alone, so endDrag can tell how
  // long the finger lay still.
  if (touch.position.x != drag_->finger) follow(touch);
  if (touch.isOver()) endDrag(touch.time);
  return true;
}

void Slider::follow(const engine::Touch& touch) {
  const double seconds = std::max(touch.time - drag_->time, kShortestStretch) / 1000ms;
  drag_ = {drag_->grip, touch.position.x, touch.time, (touch.position.x - drag_->finger) / seconds};
  slides_->x = drag_->grip + drag_->finger;
}

void Slider::endDrag(Millis time) {
  const double speed = time - drag_->time < kFingerAtRest ? drag_->speed : 0;
  drag_.reset();
  const bool isFlick = std::abs(speed) > kFlickSpeed;
  // With pages 320 wide, a strip at -200 gives floor(1.125), so page 2; at -150 it gives
  // floor(0.97), so page 1.
  const int nearest = 1 + static_cast<int>(std::floor(0.5 - slides_->x / options_.width));
  const int page = isFlick ? currentSlideIndex_ + (speed > 0 ? -1 : 1) : nearest;
  if (page < 1 || page > builtCount()) return slideTo(currentSlideIndex_);
  slideTo(page, isFlick ? speed : kSnapSpeed);
}

void Slider::restOn(int page) {
  currentSlideIndex_ = page;
  slides_->x = offsetOf(page);
  renderUpTo(page + 1);
  drawDots();
}

// The number of children is the number of pages built, so slides_ must hold nothing but pages.
// With 7 items at 3 per page, page 3 starts at index 6 and gets 1 item.
void Slider::renderUpTo(int page) {
  for (int next = builtCount() + 1; next <= std::min(page, pageCount()); ++next) {
    const int first = (next - 1) * options_.unitPerSlide;
    const int count = std::min(options_.unitPerSlide, options_.itemCount - first);
    options_.renderFunction(slides_->add<Group>().at(-offsetOf(next), 0), first, count);
  }
}

void Slider::drawDots() {
  dots_->removeChildren();
  if (!options_.dotsAt) return;
  dots_->at(*options_.dotsAt).anchoredOnChildren();
  for (int page = 1; page <= pageCount(); ++page) {
    const int gray = page == currentSlideIndex_ ? 200 : 100;
    dots_->add<Circle>(5, rgb(gray, gray, gray)).stroked(1, kInk).at(kDotDistance * page, 0);
  }
}

// Rounds up, so a partly filled last page counts, and no items give 0.
int Slider::pageCount() const {
  return (options_.itemCount + options_.unitPerSlide - 1) / options_.unitPerSlide;
}

}  // namespace game
