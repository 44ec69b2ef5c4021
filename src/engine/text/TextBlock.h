#pragma once

#include "engine/assets/TextureSource.h"
#include "engine/base/Geometry.h"
#include "engine/text/TextStyle.h"

namespace engine {

class Fonts;
struct Coverage;

/// A text laid out in lines. It never changes: another text or style is another block.
class TextBlock : public TextureSource {
public:
  TextBlock(Fonts& fonts, std::string_view text, const TextStyle& style);

  Vec2 size() const { return size_; }
  std::size_t lineCount() const { return lines_.size(); }

  /// The font size after any shrinking.
  double fontSize() const { return fontSize_; }

  /// True when even the smallest letters left no room for all of the text.
  bool isCut() const { return isCut_; }

  /// The area that `pixels` covers, measured from the block's top left corner. It includes room for the outline.
  Box inkArea(double density) const;

  Bitmap pixels(double density) const override;

private:
  double widthOf(std::u32string_view line) const;
  double widestLine() const;
  std::size_t linesThatFit() const;
  void cutToFit();
  Coverage letters(double density) const;

  Fonts& fonts_;
  TextStyle style_;
  double fontSize_;
  std::vector<std::u32string> lines_;
  Vec2 size_;
  bool isCut_ = false;
};

}  // namespace engine
