/*
 * Moves numeric properties of display objects from start to goal values, with one timer per tween
 * measuring the delay and the run together. Each update turns a timer's remaining time into a
 * share of the run and writes the eased mix to the object, while the timer's own callback writes
 * the final values. When a tween begins, it reads its start values and strips its properties from
 * those already begun on the same object.
 */
#include "engine/motion/Tweens.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/display/DisplayObject.h"

namespace engine {
namespace {

/// One number of a display object that can be tweened.
struct Property {
  std::optional<double> TweenParams::*goal;
  double (*get)(const DisplayObject&);
  void (*set)(DisplayObject&, double);
};

// The member is a template argument, so the lambdas capture nothing and convert to plain function
// pointers.
template <double DisplayObject::*Field>
constexpr Property field(std::optional<double> TweenParams::*goal) {
  return {goal, [](const DisplayObject& object) { return object.*Field; },
          [](DisplayObject& object, double value) { object.*Field = value; }};
}

// Plain `scale` has no entry, since splitScale has turned it into xScale and yScale by the time
// the table is read.
constexpr std::array kProperties{
    field<&DisplayObject::x>(&TweenParams::x),
    field<&DisplayObject::y>(&TweenParams::y),
    field<&DisplayObject::xScale>(&TweenParams::xScale),
    field<&DisplayObject::yScale>(&TweenParams::yScale),
    field<&DisplayObject::rotation>(&TweenParams::rotation),
    field<&DisplayObject::alpha>(&TweenParams::alpha),
    field<&DisplayObject::maskX>(&TweenParams::maskX),
    field<&DisplayObject::maskY>(&TweenParams::maskY),
    Property{&TweenParams::width, [](const DisplayObject& object) { return object.width(); },
             [](DisplayObject& object, double value) {
               object.setSize({value, object.height()});
             }},
    Property{&TweenParams::height, [](const DisplayObject& object) { return object.height(); },
             [](DisplayObject& object, double value) {
               object.setSize({object.width(), value});
             }},
};

void splitScale(TweenParams& params) {
  if (params.scale) params.xScale = params.yScale = params.scale;
  // from() splits before it calls to(), which splits again: a scale left here would overwrite the
  // resting values just stored as goals.
  params.scale.reset();
}

}  // namespace

struct TweenState {
  struct Track {
    // Points into kProperties, so equal pointers mean the same property.
    const Property* property;
    // Stays 0 until begin() reads the object.
    double from;
    double to;
  };

  DisplayObject* target;
  std::vector<Track> tracks;
  Millis time;
  Ease ease;
  std::string tag;
  Timer timer;
  bool begun = false;
};

Tween Tweens::to(DisplayObject& target, TweenParams params) {
  splitScale(params);
  // The tag is copied because the view's text may be gone before the tween ends.
  auto tween = std::make_shared<TweenState>(TweenState{&target, {}, params.time, params.ease, std::string(params.tag)});
  for (const Property& property : kProperties) {
    // Tests for presence, not value, so a goal of 0 still makes a track.
    if (const auto goal = params.*property.goal) tween->tracks.push_back({&property, 0, *goal});
  }
  tween->timer = timers_.after(target, params.delay + params.time, [this, tween, done = std::move(params.onComplete)] {
    // The goals are written first, so onComplete finds the object in its final place.
    show(*tween, 1);
    if (done) done();
  });
  tweens_.push_back(tween);
  if (params.delay <= 0ms) begin(*tween);
  return tween->timer;
}

Tween Tweens::from(DisplayObject& target, TweenParams params) {
  splitScale(params);
  for (const Property& property : kProperties) {
    auto& value = params.*property.goal;
    if (!value) continue;
    const double resting = property.get(target);
    property.set(target, *value);
    // With x at 100 and a given 40, the object jumps to 40 and 100 becomes the goal.
    value = resting;
  }
  return to(target, std::move(params));
}

void Tweens::pause(std::string_view tag) const {
  for (const auto& tween : tweens_) {
    if (tween->tag == tag) tween->timer.pause();
  }
}

void Tweens::resume(std::string_view tag) const {
  for (const auto& tween : tweens_) {
    if (tween->tag == tag) tween->timer.resume();
  }
}

void Tweens::cancel(std::string_view tag) const {
  for (const auto& tween : tweens_) {
    if (tween->tag == tag) tween->timer.cancel();
  }
}

void Tweens::cancel(const DisplayObject& target) const {
  for (const auto& tween : tweens_) {
    if (tween->target == &target) tween->timer.cancel();
  }
}

void Tweens::cancel(const DisplayObject& target, std::string_view tag) const {
  for (const auto& tween : tweens_) {
    if (tween->target == &target && tween->tag == tag) tween->timer.cancel();
  }
}

void Tweens::skip(const DisplayObject& target, std::string_view tag) {
  for (const auto& tween : tweens_) {
    // An ended tween can stay listed until the next update, and must not write its goals again.
    if (tween->target == &target && tween->tag == tag && tween->timer.active()) show(*tween, 1);
  }
  cancel(target, tag);
}

void Tweens::update() {
  std::erase_if(tweens_, [](const auto& tween) { return !tween->timer.active(); });
  for (const auto& tween : tweens_) {
    const Millis remaining = tween->timer.remaining();
    // With a time of 500ms, 400ms remaining gives a share of 0.2. More than 500ms remaining means
    // the delay still runs.
    if (remaining < tween->time && !tween->timer.paused()) show(*tween, 1 - remaining / tween->time);
  }
}

void Tweens::begin(TweenState& tween) {
  tween.begun = true;
  for (auto& track : tween.tracks) track.from = track.property->get(*tween.target);
  for (const auto& other : tweens_) {
    // Tweens still in their delay keep their tracks, as they take the properties over when they
    // begin.
    if (other->target != tween.target || other.get() == &tween || !other->begun) continue;
    std::erase_if(other->tracks, [&](const auto& track) {
      return std::ranges::find(tween.tracks, track.property, &TweenState::Track::property) != tween.tracks.end();
    });
  }
}

void Tweens::show(TweenState& tween, double share) {
  if (!tween.begun) begin(tween);
  const double eased = ease(tween.ease, share);
  // From 100 to 40, an eased 0.25 gives 75 + 10 = 85.
  for (const auto& track : tween.tracks)
    track.property->set(*tween.target, track.from * (1 - eased) + track.to * eased);
}

}  // namespace engine
