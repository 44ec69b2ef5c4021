/*
 * Runs looping effects as chains of tweens, where the end of one starts the next. Each kind of
 * tween carries its own tag, and the stop functions act by that tag, so different effects can
 * share an object. A setter stops its own effect first, since two chains of one kind would both
 * write the same properties. Spinning works on a frame timer instead, which is handed to the
 * caller.
 */
#include "game/ui/Bounce.h"

namespace game {
namespace {

constexpr std::string_view kPulseTag = "bounceTrans";
constexpr std::string_view kWobbleTag = "bounceXTrans";
constexpr std::string_view kJumpTag = "bounceJump";
constexpr double kWobbleHeight = 0.05;

// With swing 0.1 and one swing left, the scale goes to 1.1, then to 0.9, and is then set to 1
// without a tween. An empty count never runs out. The targets lie around 1 and not around the
// current scale, so a restart in mid-swing cannot drift.
void pulse(DisplayObject& object, double swing, std::optional<int> swingsLeft) {
  const auto next = [=, &object] {
    if (!swingsLeft) return pulse(object, -swing, {});
    if (*swingsLeft > 0) return pulse(object, -swing, *swingsLeft - 1);
    object.xScale = object.yScale = 1;
  };
  object.tweenTo({.scale = 1 + swing, .tag = kPulseTag, .onComplete = next});
}

// The base is passed on unchanged and never read back from the object, so the loop keeps its
// centre.
void wobble(DisplayObject& object, Vec2 base, Vec2 swing) {
  object.tweenTo({.xScale = base.x + swing.x,
                  .yScale = base.y + swing.y,
                  .time = 600ms,
                  .tag = kWobbleTag,
                  .onComplete = [=, &object] { wobble(object, base, -swing); }});
}

void hop(DisplayObject& object, double height) {
  // The way down is booked together with the way up, so that skipping both lands the object.
  const auto leap = [&object, height] {
    // Read after the 300 ms rest, so an object that was moved meanwhile hops from its new place.
    const double ground = object.y;
    object.tweenTo({.y = ground - height, .ease = Ease::outQuad, .tag = kJumpTag});
    object.tweenTo({.y = ground, .delay = 500ms, .ease = Ease::outBounce, .tag = kJumpTag, .onComplete = [=, &object] {
                      hop(object, height);
                    }});
  };
  object.tweenTo({.time = 300ms, .tag = kJumpTag, .onComplete = leap});
}

}  // namespace

void setBouncy(DisplayObject& object, double magnitude, std::optional<int> count) {
  stopBouncy(object);
  pulse(object, magnitude, count);
}

void stopBouncy(DisplayObject& object) {
  object.stage().tweens.cancel(object, kPulseTag);
}

void setJellyBounce(DisplayObject& object, double magnitude) {
  stopJellyBounce(object);
  wobble(object, {object.xScale, object.yScale}, {magnitude, -kWobbleHeight});
}

void stopJellyBounce(DisplayObject& object) {
  object.stage().tweens.cancel(object, kWobbleTag);
}

void setBouncyJump(DisplayObject& object, double height) {
  stopBouncyJump(object);
  hop(object, height);
}

void stopBouncyJump(DisplayObject& object) {
  object.stage().tweens.skip(object, kJumpTag);
}

engine::Timer startSpinning(DisplayObject& object, double degrees) {
  // By the frame, since whole degrees would come one in this frame and two in the next.
  return object.everyFrame([&object, degrees] { object.rotation += degrees * (engine::Stage::kFrame / 10ms); });
}

}  // namespace game
