#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace game {

/// A throw-away copy of the game's content, for tests that edit it.
class ContentCopy {
public:
  ContentCopy() {
    std::string name = std::filesystem::temp_directory_path() / "tamberlo-content-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("Cannot make " + name);
    folder_ = name;
    std::filesystem::copy("assets/content", folder_, std::filesystem::copy_options::recursive);
  }
  ContentCopy(const ContentCopy&) = delete;
  ContentCopy& operator=(const ContentCopy&) = delete;
  ~ContentCopy() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  const std::filesystem::path& folder() const { return folder_; }
  void write(const std::string& file, const std::string& text) const { std::ofstream(folder_ / file) << text; }

private:
  std::filesystem::path folder_;
};

}  // namespace game
