/*
 * Shows a code as text and adds a field over it for typing: edit copies the text into the field,
 * and commit copies it back trimmed and removes the field.
 */
#include "game/scenes/hub/mainMenu/scrolls/CodeBox.h"

#include "game/ui/Controls.h"

namespace game {
namespace {

std::string trimmed(const std::string& text) {
  // Only spaces at the ends go: "  AB 12 " has its first letter at 2 and its last at 6, so the 5
  // characters "AB 12" remain.
  const auto first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

CodeBox::CodeBox(engine::Stage& stage) : Fluent(stage) {
  add<Rectangle>(Vec2{250, 36}).rounded(6).stroked(3, kInk);
  code_ = addText(*this, "", fixedWidth(18, kInk).fitted(230));
}

void CodeBox::edit() {
  if (field_) return;
  field_ = add<engine::TextField>(Vec2{242, 30}, fixedWidth(18, kInk));
  field_->setText(code_->text());
  field_->submitted.connect(*this, [this] { submitted.emit(); });
}

// Without a field it just gives the text shown, so it can be called again.
const std::string& CodeBox::commit() {
  if (field_) code_->setText(trimmed(field_->text()));
  field_.remove();
  return code_->text();
}

}  // namespace game
