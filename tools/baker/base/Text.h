#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

std::string_view trimmed(std::string_view text);

/// The parts of a text between its runs of white space.
std::vector<std::string> wordsOf(std::string_view text);

/// The number that the whole text spells, if it spells one.
std::optional<double> numberIn(std::string_view text);

/// Replaces each stretch from `open` to the next `close`, both included, by what `change` makes of its inside.
std::string replaceBetween(std::string_view text, std::string_view open, std::string_view close,
                           const std::function<std::string(std::string_view)>& change);

/// Passes the target of each `url(...)` through `change`.
std::string replaceUrls(std::string_view text, const std::function<std::string(std::string_view)>& change);

}  // namespace baker
