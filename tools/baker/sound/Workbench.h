#pragma once

#include <string>
#include <vector>

#include "baker/base/Files.h"

namespace baker {

/// A temporary folder in which other programs are run. It goes with this object.
class Workbench {
public:
  Workbench();
  Workbench(const Workbench&) = delete;
  Workbench& operator=(const Workbench&) = delete;
  ~Workbench();

  Path operator/(const Path& name) const { return folder_ / name; }

  /// Runs a program in the folder, without a shell, and returns all that it printed. Fails if the program does.
  std::string run(const std::vector<std::string>& command) const;

private:
  Path folder_;
};

}  // namespace baker
