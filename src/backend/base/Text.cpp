/*
 * Copies the pieces of a text into strings of their own; "a&&b" cut at "&" gives "a" and "b".
 */
#include "backend/base/Text.h"

#include <algorithm>

namespace backend {

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  while (!text.empty()) {
    // Without a further separator, find gives npos and the rest is the piece.
    const auto length = std::min(text.find(separator), text.size());
    if (length > 0) pieces.emplace_back(text.substr(0, length));
    text.remove_prefix(std::min(length + 1, text.size()));
  }
  return pieces;
}

}  // namespace backend
