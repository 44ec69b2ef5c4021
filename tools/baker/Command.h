#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace baker {

/// Carries out a command line, given without the program's name, and returns the exit status.
int runCommand(const std::vector<std::string>& arguments, std::ostream& log);

}  // namespace baker
