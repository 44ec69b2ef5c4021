#pragma once

#include "game/ui/Display.h"

namespace game {

struct SliderOptions {
  int itemCount = 0;
  int unitPerSlide = 1;

  /// The width of a page.
  double width = 0;

  /// Fills a page with `count` items from the list's index `first`. A page is dragged by whatever it holds.
  std::function<void(Group& page, int first, int count)> renderFunction;

  /// The centre of a row of dots that shows the current page; without it there is none.
  std::optional<Vec2> dotsAt;
};

/// A strip of pages, counted from 1, that is dragged and flicked sideways. A page is built one ahead of need.
class Slider : public engine::Fluent<Slider, Group> {
public:
  Slider(engine::Stage& stage, SliderOptions options);

  /// The page that a slide is heading for, as it starts.
  engine::Signal<int> slideStarted;

  int currentSlideIndex() const { return currentSlideIndex_; }

  /// Builds the pages anew for a changed list, and stays on the current page or the last that is left.
  void refresh(int itemCount);

  /// The speed is in units per second.
  void slideTo(int page, double speed = kSnapSpeed);

protected:
  bool claimsDrag(const engine::Touch& touch) const override;
  bool onWheel(double notches) override;

private:
  static constexpr double kSnapSpeed = 1000;

  struct Drag {
    double grip;  ///< The strip's x less the finger's.
    double finger;
    Millis time;
    double speed = 0;
  };

  bool track(const engine::Touch& touch);
  void follow(const engine::Touch& touch);
  void endDrag(Millis time);
  void restOn(int page);
  void renderUpTo(int page);
  void drawDots();
  int pageCount() const;
  int builtCount() const { return static_cast<int>(slides_->children().size()); }
  double offsetOf(int page) const { return (1 - page) * options_.width; }

  SliderOptions options_;
  Ref<Group> slides_, dots_;
  int currentSlideIndex_ = 1;
  std::optional<Drag> drag_;
};

}  // namespace game
