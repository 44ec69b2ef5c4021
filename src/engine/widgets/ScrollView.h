#pragma once

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"

namespace engine {

enum class Axis { horizontal, vertical };

struct ScrollOptions {
  /// The window onto the content, in the parent's coordinates.
  Box box;
  Axis axis = Axis::vertical;

  /// The content's length along the axis. Without it the content ends where its last object does, plus `padding`.
  double scrollLength = 0;
  double padding = 0;

  /// With pages, the content always comes to rest on a multiple of this length.
  double pageLength = 0;
  bool hasMomentum = true;
  bool hasScrollBar = false;
};

/// A window onto content that is dragged, flung or wheeled along one axis. A drag that begins on a control inside it
/// is taken over as soon as it runs along the axis.
class ScrollView : public Fluent<ScrollView, Group> {
public:
  ScrollView(Stage& stage, const ScrollOptions& options);

  /// What scrolls. Its origin lies at the window's top left corner while nothing is scrolled.
  Group& content() const { return content_; }

  /// The content's offset along the axis: 0 at the start, negative further on.
  double getContentPosition() const { return options_.axis == Axis::horizontal ? content_.x : content_.y; }

  /// Glides to an offset, which is taken as given even beyond the ends; a time of 0 goes there at once.
  void scrollToPosition(double position, Millis time = 400ms, std::function<void()> onComplete = {});

  /// A locked view neither scrolls nor takes touches of its own.
  void setLocked(bool isLocked) { isLocked_ = isLocked; }

  /// Whenever the finger, the wheel or a fling has moved the content, and when it has come to rest after them.
  Signal<> scrolled;

  /// A finger has come down on the view and no control in it took the touch.
  Signal<> touchBegan;

protected:
  bool claimsDrag(const Touch& touch) const override;
  bool onWheel(double notches) override;

private:
  struct Drag {
    double grip;  ///< The content's offset less the finger's.
    double finger;
    Millis time;
    double speed;  ///< In units per ms.
  };

  bool track(const Touch& touch);
  void follow(double finger, Millis time);
  void release(Millis time);
  void comeToRest(double position, Millis time);
  void setPosition(double position);
  double along(Vec2 point) const { return options_.axis == Axis::horizontal ? point.x : point.y; }
  double lowestPosition() const;

  ScrollOptions options_;
  Group& content_;
  Ref<Rectangle> scrollBar_;
  std::optional<Drag> drag_;
  Timer glide_;
  double goal_ = 0;
  bool isLocked_ = false;
};

}  // namespace engine
