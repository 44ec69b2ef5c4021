#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace device {

/// What one of the desktop's own dialogs shows, from top to bottom. Whatever is left empty takes no room.
struct Sheet {
  struct TextEntry {
    std::string placeholder;
    int maxLength = 24;
  };

  struct Choice {
    std::string label;
    bool picked = false;
  };

  std::string title;
  /// One line that stands out, such as a product and its price.
  std::string headline;
  std::string body;
  /// A text that is shown as it is, on a plate of its own.
  std::string quote;
  std::optional<TextEntry> entry;
  /// A list in which any number can be picked.
  std::vector<Choice> choices;

  /// The first is the main one, which Enter presses too. It waits until an entry is filled and a choice is picked.
  std::vector<std::string> buttons;
  /// The button that the back key presses.
  std::optional<int> backButton;
};

struct SheetAnswer {
  int button = 0;
  /// What was typed, without blanks at its ends.
  std::string text;
  /// The places of the picked choices.
  std::vector<std::size_t> picked;
};

using OnSheetAnswer = std::function<void(const SheetAnswer&)>;

}  // namespace device
