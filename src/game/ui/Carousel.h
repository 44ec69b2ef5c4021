#pragma once

#include "engine/widgets/ScrollView.h"
#include "game/ui/Display.h"

namespace game {

/// A horizontal strip of cards that comes to rest on whole pages, one card to a page. The card whose page is nearest
/// has the focus, also while the finger drags. Cards count from 0, and the caller lays them into `content()`.
class Carousel : public engine::Fluent<Carousel, engine::ScrollView> {
public:
  /// `box` is the window, in the parent's coordinates.
  Carousel(engine::Stage& stage, const Box& box, double pageWidth, int cardCount);

  /// A change of the focus announces the card that loses it first.
  engine::Signal<int> unfocused, focused;

  /// Scrolls to a card, which takes the focus on arrival.
  void slideTo(int card, Millis time = 400ms);

  /// The x in `content()` at which a card stands in the middle of the window while its page is shown.
  double centerOf(int card) const { return clip->width() / 2 + card * pageWidth_; }

private:
  void updateFocus();

  double pageWidth_;
  int cardCount_;
  /// None before the first drag or slide.
  std::optional<int> focusedCard_;
};

}  // namespace game
