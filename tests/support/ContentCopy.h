#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "support/TempFolder.h"

namespace game {

/// A throw-away copy of the game's content, for tests that edit it.
class ContentCopy {
public:
  ContentCopy() { std::filesystem::copy("assets/content", folder(), std::filesystem::copy_options::recursive); }

  const std::filesystem::path& folder() const { return temp_.path(); }
  void write(const std::string& file, const std::string& text) const { std::ofstream(folder() / file) << text; }

private:
  TempFolder temp_;
};

}  // namespace game
