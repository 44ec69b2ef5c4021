#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

/// One CSS rule. A picture carries only the rules that can match in it, so a new class rebakes nothing.
struct StyleRule {
  std::string text;
  std::vector<std::string> classes;  ///< One must be in use for the rule to match; empty when it needs none.

  bool mayMatch(const std::set<std::string>& classesInUse) const;
};

/// The rules of a style sheet, without its comments and imports.
std::vector<StyleRule> parseStylesheet(std::string_view css);

}  // namespace baker
