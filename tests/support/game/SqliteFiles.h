#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace game {

/// What SQLite is about to do to one of its files.
enum class FileChange { write, truncation, sync, sharedMemoryGrowth };

/// How the system refuses a change: SQLite's result code, and the `errno` behind it.
struct FileRefusal {
  int code;
  int systemError;
};

using FileWatcher = std::function<std::optional<FileRefusal>(FileChange, std::string_view file)>;

/// From now on the watcher is asked before each change of a file that SQLite opens, by any thread, and a refusal fails
/// the change as the system would. The files that were open before the first call are not watched.
void watchSqliteFiles(FileWatcher watcher);

/// The disk that a folder lies on. While it is full, every write of SQLite's into a file of the folder fails as the
/// system makes it fail, while reading, truncating and syncing go on. Only files opened after it was made are watched,
/// so it is made before the game starts.
class Disk {
public:
  explicit Disk(const std::filesystem::path& folder);
  Disk(const Disk&) = delete;
  Disk& operator=(const Disk&) = delete;
  /// Lets every change go ahead again.
  ~Disk();

  void setFull(bool isFull) { *isFull_ = isFull; }

private:
  std::shared_ptr<std::atomic<bool>> isFull_ = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace game
