#pragma once

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <sstream>
#include <string>

namespace load {

/// The figures of the `name value` lines that the tool printed; any other line fails the test.
inline std::map<std::string, std::string> figuresIn(const std::string& printed) {
  static const std::regex kFigure("([a-z0-9_]+) (\\S+)");
  std::map<std::string, std::string> figures;
  std::istringstream lines(printed);
  for (std::string line; std::getline(lines, line);) {
    std::smatch parts;
    if (std::regex_match(line, parts, kFigure)) {
      EXPECT_TRUE(figures.emplace(parts[1], parts[2]).second) << "twice: " << line;
    } else {
      ADD_FAILURE() << "not a figure: " << line;
    }
  }
  return figures;
}

}  // namespace load
