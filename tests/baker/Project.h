#pragma once

#include <gmock/gmock.h>

#include <sstream>

#include "baker/Command.h"
#include "baker/sound/Workbench.h"

namespace baker {

/// A small project in a temporary folder, on which the baker's commands are run.
class Project : public testing::Test {
protected:
  Project() { writeFile(root / "art/palette.css", ".red { fill: #f00 }"); }

  bool run(std::vector<std::string> command) {
    command.insert(command.end(), {"--root", root / ".", "--out", root / "out", "--cache", root / "cache"});
    std::ostringstream printed;
    const int status = runCommand(command, printed);
    log = printed.str();
    return status == 0;
  }

  Workbench root;
  std::string log;
};

}  // namespace baker
