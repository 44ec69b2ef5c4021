#include "backend/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace backend {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

// SQLite gives its log and its shared memory the mode of the database file.
constexpr const char* kDatabase = "backend.db";
constexpr const char* kKept[] = {"backend.db-wal", "backend.db-shm"};

[[noreturn]] void fail(const fs::path& path, const std::string& reason) {
  throw std::runtime_error("cannot use " + path.string() + ": " + reason);
}

/// Opens the file, made when missing, and keeps it from other users.
int openOwnFile(const fs::path& file) {
  const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kOwnerOnly);
  if (descriptor < 0 || ::fchmod(descriptor, kOwnerOnly) != 0) fail(file, std::strerror(errno));
  return descriptor;
}

}  // namespace

DataFolder::DataFolder(const fs::path& folder) {
  if (folder.empty()) return;
  std::error_code error;
  fs::create_directories(folder, error);
  if (!error) fs::permissions(folder, fs::perms::owner_all, error);
  if (error) fail(folder, error.message());

  // The system drops the lock with the process, so a crash leaves nothing to clear away.
  lock_ = openOwnFile(folder / "backend.lock");
  if (::flock(lock_, LOCK_EX | LOCK_NB) != 0) {
    const int reason = errno;
    ::close(lock_);
    if (reason == EWOULDBLOCK) throw std::runtime_error("another server is already using " + folder.string());
    fail(folder, std::strerror(reason));
  }

  ::close(openOwnFile(folder / kDatabase));
  for (const char* name : kKept) {
    if (::chmod((folder / name).c_str(), kOwnerOnly) != 0 && errno != ENOENT) fail(folder / name, std::strerror(errno));
  }
}

DataFolder::~DataFolder() {
  if (lock_ >= 0) ::close(lock_);
}

}  // namespace backend
