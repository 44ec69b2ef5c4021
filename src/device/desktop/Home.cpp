/*
 * Finds the two folders of the game, makes them usable and holds a lock on the documents until
 * Home is destroyed. Each step that fails for good throws a FatalError with a text for the player.
 */
#include "device/desktop/Home.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/base/Error.h"

namespace device {
namespace {

namespace fs = std::filesystem;

/// An empty or relative value counts as none.
std::optional<fs::path> folderIn(const char* variable) {
  const char* value = std::getenv(variable);
  // A relative path would point elsewhere whenever the game is started from another directory.
  if (!value || value[0] != '/') return std::nullopt;
  return value;
}

// With XDG_DATA_HOME unset and HOME at "/home/player", the data go below
// "/home/player/.local/share".
fs::path baseFolder(const char* variable, const char* belowHome) {
  if (const auto folder = folderIn(variable)) return *folder;
  if (const auto home = folderIn("HOME")) return *home / belowHome;
  throw engine::FatalError(std::string("Tamberlo has nowhere to keep its files: set HOME or ") + variable + ".");
}

[[noreturn]] void failToWrite(const fs::path& folder, const std::string& reason) {
  throw engine::FatalError("Tamberlo cannot write to the folder " + folder.string() + " (" + reason + ").");
}

void makeWritable(const fs::path& folder) {
  std::error_code error;
  const bool isNew = fs::create_directories(folder, error);
  if (error) failToWrite(folder, error.message());
  // Only a folder made just now is closed to other users; an existing one keeps the permissions it
  // has.
  if (isNew) fs::permissions(folder, fs::perms::owner_all, error);
  if (::access(folder.c_str(), W_OK | X_OK) != 0) failToWrite(folder, std::strerror(errno));
}

/// The system drops the lock with the process, so a crash leaves nothing to clear away.
int lock(const fs::path& documents) {
  // The lock belongs to the open file, so a child process that inherited the descriptor would hold
  // it after the game has ended. O_CLOEXEC prevents that.
  const int descriptor = ::open((documents / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (descriptor < 0) failToWrite(documents, std::strerror(errno));
  // LOCK_NB makes a second copy fail at once instead of waiting for the first to quit.
  if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    ::close(descriptor);
    throw engine::FatalError("Tamberlo is already running with the saved game in " + documents.string() + ".");
  }
  return descriptor;
}

}  // namespace

Folders usersFolders() {
  return {baseFolder("XDG_DATA_HOME", ".local/share") / "tamberlo",
          baseFolder("XDG_CACHE_HOME", ".cache") / "tamberlo"};
}

Home::Home(Folders wanted) : folders(std::move(wanted)) {
  makeWritable(folders.documents);
  makeWritable(folders.caches);
  // Comes after makeWritable, since the lock file lies in the documents folder.
  lock_ = lock(folders.documents);
}

Home::~Home() {
  ::close(lock_);
}

}  // namespace device
