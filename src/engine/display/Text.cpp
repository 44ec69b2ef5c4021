/*
 * Lays a text out into a block whenever its words or style change, and paints that block as one
 * picture. Between paints it remembers the pixel density in use and the last scale, by which it
 * tells a text in motion from one at rest. A new density is taken only at rest.
 */
#include "engine/display/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/Stage.h"
#include "engine/render/Painter.h"
#include "engine/text/TextBlock.h"

namespace engine {

Text::Text(Stage& stage, std::string text, TextStyle style)
    : Fluent(stage), text_(std::move(text)), style_(std::move(style)) {
  layOut();
}

void Text::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  layOut();
}

void Text::setStyle(TextStyle style) {
  style_ = std::move(style);
  layOut();
}

Text& Text::filled(Fill fill) {
  style_.fill = fill;
  layOut();
  return *this;
}

Text& Text::fitted(double maxWidth) {
  style_.maxWidth = maxWidth;
  layOut();
  return *this;
}

Box Text::localBounds() const {
  return Box::around({}, block_->size());
}

void Text::layOut() {
  block_ = std::make_shared<TextBlock>(stage().fonts(), text_, style_);
}

void Text::paint(Painter& painter, const PaintState& state) const {
  if (text_.empty()) return;

  // A text that is swelling or shrinking keeps its pixels, and gets sharp ones when it has come to rest.
  const double scale = state.transform.scale();
  const double windowScale = painter.contentScale();
  // Compares with the scale of the previous paint and stores this one for the next.
  const bool isAtRest = std::abs(std::exchange(lastScale_, scale) - scale) < 1e-4;
  // With a window scale of 2, a text resting at 3 gets density 3, and one at 10 is held to 8.
  // Below 0.6 it keeps the density it has.
  if (isAtRest && scale > 0.3 * windowScale && std::abs(density_ - scale) > 1e-3)
    density_ = std::min(scale, 4 * windowScale);
  // On the first paint no earlier scale is known, so the window's own serves.
  if (density_ == 0) density_ = windowScale;

  const Box area = block_->inkArea(density_);
  Transform toPixels = state.transform * Transform::translation(area.corner() - block_->size() / 2);
  // Whole pixels keep the letters sharp, but only where one pixel of the picture covers one of the
  // screen.
  if (toPixels.isUpright() && std::abs(density_ - scale) <= 1e-3) {
    toPixels.tx = std::round(toPixels.tx);
    toPixels.ty = std::round(toPixels.ty);
  }
  painter.quad(state, toPixels, Box::at({}, area.size()), {block_.get(), density_}, {0, 0, 1, 1}, kWhite);
}

}  // namespace engine
