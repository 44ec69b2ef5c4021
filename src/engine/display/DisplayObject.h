#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Signal.h"
#include "engine/input/Touch.h"
#include "engine/motion/Tweens.h"

namespace engine {

class Group;
class Mask;
class Painter;
class Stage;
class TimerManager;
struct PaintState;

enum class Blend { normal, add, screen };

/// The point of an object that stands at its position, from (0, 0) at its top left to (1, 1) at its bottom right.
namespace anchor {
inline constexpr Vec2 topLeft{0, 0}, top{0.5, 0}, topRight{1, 0};
inline constexpr Vec2 left{0, 0.5}, center{0.5, 0.5}, right{1, 0.5};
inline constexpr Vec2 bottomLeft{0, 1}, bottom{0.5, 1}, bottomRight{1, 1};
}  // namespace anchor

/// A node of the display tree. Its parent owns it; anything else holds a `Ref`. It is also a scope: its timers, tweens
/// and listeners end when it is removed.
class DisplayObject : public Scope {
public:
  explicit DisplayObject(Stage& stage) : stage_(stage) {}
  virtual ~DisplayObject();

  double x = 0, y = 0;
  double xScale = 1, yScale = 1;
  double rotation = 0;  ///< In degrees, clockwise.
  double alpha = 1;
  Vec2 anchor = anchor::center;
  bool isVisible = true;
  bool isHitTestable = false;  ///< Takes touches even while hidden or fully transparent.
  Blend blendMode = Blend::normal;
  double maskX = 0, maskY = 0;
  double maskScaleX = 1, maskScaleY = 1;

  /// What the object is called by the code that looks for it.
  std::string name;

  Stage& stage() const { return stage_; }
  Group* parent() const { return parent_; }
  Vec2 position() const { return {x, y}; }

  /// The size before scaling and turning. Only pictures and shapes can be given another.
  double width() const { return localBounds().width(); }
  double height() const { return localBounds().height(); }
  virtual void setSize(Vec2) {}

  /// The object's area in its own coordinates: around the origin, or around a group's children.
  virtual Box localBounds() const = 0;
  Box boundsInParent() const { return toParent()(localBounds()); }

  /// The area in screen coordinates.
  Box contentBounds() const { return toContent()(localBounds()); }
  Vec2 localToContent(Vec2 point = {}) const { return toContent()(point); }
  Vec2 contentToLocal(Vec2 point) const { return toContent().inverse()(point); }
  Transform toParent() const;
  Transform toContent() const;

  /// False when the object or a group above it is hidden or fully transparent.
  bool isShown() const;

  /// Lays a mask picture over the object's centre, or over a group's origin; an empty path takes it off.
  void setMask(std::string_view path);

  void toFront();
  void toBack();

  /// Takes the object and its children off the screen for good. Safe at any time, also in their own callbacks: the
  /// memory is freed only when the event at hand has been dealt with.
  void remove();
  bool isRemoved() const { return isClosed(); }

  /// Puts the object and everything below it on that clock: their timers, tweens and animations stand still while it
  /// is paused. An object without a clock of its own runs on that of the nearest group above it, and else on the
  /// stage's time; what it starts before it is added anywhere goes over to that clock when it is.
  void runOn(TimerManager& clock) { clock_ = &clock, hasOwnClock_ = true; }
  /// Lets the object and everything below it go on through the pauses of the clock above.
  void runThroughPauses() { clock_ = nullptr, hasOwnClock_ = true; }
  /// Null for the stage's time.
  TimerManager* clock() const;

  Tween tweenTo(TweenParams params);
  Tween tweenFrom(TweenParams params);
  void cancelTweens() const;
  Timer after(Millis delay, std::function<void()> callback) const;
  Timer every(Millis interval, std::function<void()> callback, int runs = Timers::kEndless) const;

  /// Runs the callback once in every frame, until the object is removed or the handle cancelled.
  Timer everyFrame(std::function<void()> callback) const;

  /// Listens to touches on the object or its children. A listener that returns true consumes the event.
  void onTouch(std::function<bool(const Touch&)> listener) { touched_.connect(*this, std::move(listener)); }

  /// Listens to taps and consumes them. A tap follows its touch, whoever consumed that.
  void onTap(std::function<void()> listener);

  /// Listens to taps, and consumes only those for which it returns true.
  void onTapAt(std::function<bool(Vec2)> listener) { tapped_.connect(*this, std::move(listener)); }

  /// Consumes every touch, tap and turn of the wheel that the object's own listeners leave.
  void swallowInput() { swallowsInput_ = true; }
  bool listensToInput() const { return !touched_.empty() || !tapped_.empty(); }

  /// Sends the rest of the touch under way to this object alone. Whoever had it is told that it was cancelled.
  void takeFocus();
  bool hasFocus() const;

  /// Draws the object with its mask, given its parent's state.
  void draw(Painter& painter, const PaintState& parentState) const;

  /// Adds the objects under a point of the parent's coordinates, front to back, each group after its children.
  void collectHits(Vec2 point, std::vector<DisplayObject*>& hits);

protected:
  virtual void paint(Painter& painter, const PaintState& state) const = 0;
  virtual void collectOwnHits(Vec2 local, std::vector<DisplayObject*>& hits);

  /// The local point that stands at the object's position.
  virtual Vec2 pivot() const;

  /// Asked of the object with the focus and the groups above it as the finger moves: true takes it over as a drag.
  virtual bool claimsDrag(const Touch&) const { return false; }

  /// True for a control on which a finger may wander between press and release and still tap.
  virtual bool forgivesDrag() const { return false; }

  /// The wheel turned over the object, by notches towards the start of a list; true consumes it.
  virtual bool onWheel(double) { return false; }

  virtual void markRemoved() { close(); }

private:
  friend class Group;
  friend class Input;
  template <class>
  friend class Ref;

  /// Expires with the object's memory.
  std::weak_ptr<void> identity() const;

  /// Puts a timer of the object's on its clock, or keeps it for the clock that the object will have.
  Timer clocked(Timer timer) const;
  /// Hands what was started before the object had a place to the clock that it has now.
  void passOnUnclocked() const;
  Transform maskToLocal() const { return {maskScaleX, 0, 0, maskScaleY, maskX, maskY}; }

  Stage& stage_;
  Group* parent_ = nullptr;
  std::shared_ptr<const Mask> mask_;
  Offer<const Touch&> touched_;
  Offer<Vec2> tapped_;
  bool swallowsInput_ = false;
  bool hasOwnClock_ = false;
  TimerManager* clock_ = nullptr;
  mutable std::vector<Timer> unclocked_;
  mutable std::shared_ptr<void> identity_;
};

/// Gives a kind of display object the setters that chain while it is laid out:
/// `class Card : public Fluent<Card, Group>`, and then `board.add<Card>().at(0, -10).scaled(0.8)`.
template <class Self, class Base = DisplayObject>
class Fluent : public Base {
public:
  using Base::Base;

  Self& at(double newX, double newY) { return this->x = newX, this->y = newY, self(); }
  Self& at(Vec2 point) { return at(point.x, point.y); }
  Self& movedBy(double dx, double dy) { return at(this->x + dx, this->y + dy); }
  Self& scaled(double alongX, double alongY) { return this->xScale = alongX, this->yScale = alongY, self(); }
  Self& scaled(double scale) { return scaled(scale, scale); }
  Self& rotated(double degrees) { return this->rotation = degrees, self(); }
  Self& anchored(Vec2 point) { return this->anchor = point, self(); }
  Self& withAlpha(double value) { return this->alpha = value, self(); }
  Self& blended(Blend mode) { return this->blendMode = mode, self(); }
  Self& masked(std::string_view path) { return this->setMask(path), self(); }
  Self& sized(double width, double height) { return this->setSize({width, height}), self(); }
  // NOLINTNEXTLINE(performance-unnecessary-value-param): the text is moved, which the check misses in a template.
  Self& named(std::string text) { return this->name = std::move(text), self(); }
  Self& hidden() { return this->isVisible = false, self(); }

protected:
  Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace engine
