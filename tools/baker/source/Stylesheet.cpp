/*
 * Splits a style sheet into rules and notes for each the classes that could make it match. The
 * test is deliberately loose: mayMatch() can accept a rule that matches nothing, which is then
 * merely carried along. A rule that needs no class, such as @font-face, is accepted every time.
 */
#include "baker/source/Stylesheet.h"

#include <algorithm>
#include <ranges>

#include "baker/base/BakeError.h"
#include "baker/base/Text.h"

namespace baker {
namespace {

/// One class from each selector of a list; none if some selector can match without a class.
std::vector<std::string> classesNeededBy(std::string_view selectors) {
  std::vector<std::string> classes;
  for (std::size_t start = 0; start <= selectors.size();) {
    const std::size_t end = std::min(selectors.find(',', start), selectors.size());
    const std::string_view selector = selectors.substr(start, end - start);
    start = end + 1;
    // Cut at ( and [, since :not(.a) wants a class to be absent and a dot in an attribute value
    // names none. "g .btn:hover, .off" yields btn and off.
    const auto dot = selector.substr(0, selector.find_first_of("([")).find('.');
    if (dot == std::string_view::npos) return {};
    const auto name = selector.substr(dot + 1);
    classes.emplace_back(name.substr(0, name.find_first_of(" \t\r\n.:>+~[#")));
  }
  return classes;
}

}  // namespace

bool StyleRule::mayMatch(const std::set<std::string>& classesInUse) const {
  return classes.empty() || std::ranges::any_of(classes, [&](const auto& name) { return classesInUse.contains(name); });
}

std::vector<StyleRule> parseStylesheet(std::string_view css) {
  const auto drop = [](std::string_view) { return std::string(); };
  // Comments go first, since one may contain @import or braces.
  const auto plain = replaceBetween(replaceBetween(css, "/*", "*/", drop), "@import", ";", drop);
  std::vector<StyleRule> rules;
  for (auto rest = trimmed(plain); !rest.empty();) {
    const auto open = rest.find('{');
    const auto close = rest.find('}');
    // npos exceeds every position, so a missing { lands here too, as does the } left over after
    // the rules inside an @media block.
    if (close == std::string_view::npos || open > close) {
      throw BakeError("bad style rule \"" + std::string(rest.substr(0, 40)) + "\"");
    }
    rules.push_back({std::string(rest.substr(0, close + 1)), classesNeededBy(rest.substr(0, open))});
    rest = trimmed(rest.substr(close + 1));
  }
  return rules;
}

}  // namespace baker
