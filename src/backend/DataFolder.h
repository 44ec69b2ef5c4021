#pragma once

#include <filesystem>

namespace backend {

/// The folder of the server's files: readable by its owner alone, and held by one server at a time.
class DataFolder {
public:
  /// Makes the folder when missing. Throws when another server holds it. An empty path is no folder.
  explicit DataFolder(const std::filesystem::path& folder);
  ~DataFolder();

  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

private:
  int lock_ = -1;
};

}  // namespace backend
