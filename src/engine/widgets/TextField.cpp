/*
 * Typing and backspace both go through setText, which filters, cuts and places the text and puts
 * the caret at its end. The signals follow it, so listeners read the new text. setText itself
 * emits nothing, so code can fill the field without setting off edited.
 */
#include "engine/widgets/TextField.h"

#include "engine/Stage.h"
#include "engine/text/Fonts.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr double kPadding = 8;

}  // namespace

TextField::TextField(Stage& stage, Vec2 size, const TextStyle& style, std::size_t maxLength)
    : Fluent(stage),
      maxLength_(maxLength),
      text_(add<Text>("", style).anchored(anchor::left)),
      caret_(add<Rectangle>(Vec2{1.2, style.size * 1.1}, style.fill)) {
  // Must precede the first setText, which reads the clip's edges.
  clip = Box::around({}, size);
  add<Rectangle>(size).rounded(3).toBack();
  swallowInput();
  setText("");
  every(530ms, [this] { caret_.isVisible = !caret_.isVisible; });

  stage.input.typed.connect(*this, [this](std::string_view typed) {
    setText(text() + std::string(typed));
    edited.emit();
    return true;
  });
  stage.input.keyPressed.connect(*this, [this](Key key) {
    if (key == Key::backspace) {
      const std::u32string characters = decodeUtf8(text());
      // On an empty text the size wraps round, substr takes all there is, and the text stays
      // empty.
      setText(encodeUtf8(characters.substr(0, characters.size() - 1)));
    }
    (key == Key::enter ? submitted : edited).emit();
    return true;
  });
}

void TextField::setText(std::string_view text) {
  std::u32string characters = decodeUtf8(text);
  std::erase_if(characters, [](char32_t character) { return character < U' ' || character == 0x7f; });
  characters = characters.substr(0, maxLength_);
  text_.setText(encodeUtf8(characters));

  // A text too long for the field slides out at the left, so that its end stays in view.
  const double length = stage().fonts().measure(text_.style().font, characters) * text_.style().size;
  // With edges at -100 and 100, a length of 50 gives -92; one of 250 gives -158 and ends at 92.
  text_.x = std::min(clip->left + kPadding, clip->right - kPadding - length);
  caret_.at(text_.x + length + 1, 0).isVisible = true;
}

}  // namespace engine
