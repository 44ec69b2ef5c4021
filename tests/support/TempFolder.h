/*
 * Ties a uniquely named folder under the system's temporary directory to the lifetime of one
 * object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

/// A new, empty folder that is removed with everything in it.
class TempFolder {
public:
  TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "tamberlo-XXXXXX";
    // mkdtemp replaces the six X in place.
    if (!mkdtemp(name.data())) throw std::runtime_error("Cannot make the folder " + name);
    path_ = name;
  }
  // A copy would delete the folder while the other object still uses it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& path() const { return path_; }

private:
  std::filesystem::path path_;
};
