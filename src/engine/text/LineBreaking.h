#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

/// Splits a text at its line feeds, and wherever a line would be wider than `width`: between words, and between
/// Japanese characters except where typographic rules forbid it. A word wider than a line is cut.
std::vector<std::u32string> breakLines(std::u32string_view text, double width,
                                       const std::function<double(std::u32string_view)>& measure);

}  // namespace engine
