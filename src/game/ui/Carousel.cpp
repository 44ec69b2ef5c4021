/*
 * Turns the scroll position into a focused card: scrolling, touching and the end of a slide all
 * lead to one check, which signals only when the nearest card changes.
 */
#include "game/ui/Carousel.h"

#include <cmath>

namespace game {

Carousel::Carousel(engine::Stage& stage, const Box& box, double pageWidth, int cardCount)
    : Fluent(stage, engine::ScrollOptions{.box = box,
                                          .axis = engine::Axis::horizontal,
                                          .scrollLength = pageWidth * cardCount,
                                          .pageLength = pageWidth}),
      pageWidth_(pageWidth),
      cardCount_(cardCount) {
  scrolled.connect(*this, [this] { updateFocus(); });
  touchBegan.connect(*this, [this] { updateFocus(); });
}

void Carousel::slideTo(int card, Millis time) {
  scrollToPosition(-pageWidth_ * card, time, [this] { updateFocus(); });
}

void Carousel::updateFocus() {
  // The position falls as later cards come in. With pages 200 wide, -290 gives floor(-1.45 + 0.5)
  // = -1, so card 1.
  const int card = -static_cast<int>(std::floor(getContentPosition() / pageWidth_ + 0.5));
  // Pulling past either end leaves the focus on the last valid card.
  if (card < 0 || card >= cardCount_ || card == focusedCard_) return;
  if (const auto former = std::exchange(focusedCard_, card)) unfocused.emit(*former);
  focused.emit(card);
}

}  // namespace game
