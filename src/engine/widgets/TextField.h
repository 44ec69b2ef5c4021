#pragma once

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"

namespace engine {

/// A line of text that the player types or pastes. The newest field on the stage has the keyboard.
class TextField : public Fluent<TextField, Group> {
public:
  TextField(Stage& stage, Vec2 size, const TextStyle& style, std::size_t maxLength = 64);

  const std::string& text() const { return text_.text(); }
  void setText(std::string_view text);

  Signal<> edited;

  /// The player pressed Enter.
  Signal<> submitted;

private:
  std::size_t maxLength_;
  Text& text_;
  Rectangle& caret_;
};

}  // namespace engine
