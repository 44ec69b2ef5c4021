#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/text/TextStyle.h"

namespace engine {

class TextBlock;

/// A UTF-8 text. It is laid out when it changes, and drawn at the scale at which it stands on the screen.
class Text : public Fluent<Text> {
public:
  Text(Stage& stage, std::string text, TextStyle style);

  const std::string& text() const { return text_; }
  const TextStyle& style() const { return style_; }
  const TextBlock& block() const { return *block_; }

  void setText(std::string text);
  void setStyle(TextStyle style);
  Text& filled(Fill fill);

  /// Shrinks the letters, for this text and later ones, until no line is wider.
  Text& fitted(double maxWidth);

  Box localBounds() const override;

protected:
  void paint(Painter& painter, const PaintState& state) const override;

private:
  void layOut();

  std::string text_;
  TextStyle style_;
  std::shared_ptr<const TextBlock> block_;
  mutable double density_ = 0;
  mutable double lastScale_ = 0;
};

}  // namespace engine
