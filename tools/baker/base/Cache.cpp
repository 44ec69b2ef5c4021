/*
 * Stores finished work under digests and has it made only when it is missing. ensure looks for the
 * entry, takes a lock file next to it, looks again and only then calls the maker.
 */
#include "baker/base/Cache.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <openssl/sha.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <span>

namespace baker {
namespace {

/// Keeps other bakers from doing the same work. It only saves time, as entries are written atomically, so a lock
/// that cannot be had is no fault.
class WorkLock {
public:
  // file_ must be declared before handle_, whose initializer opens it. flock waits here until any
  // other holder lets go.
  explicit WorkLock(Path file) : file_(std::move(file)), handle_(open(file_.c_str(), O_CREAT | O_CLOEXEC, 0644)) {
    if (handle_ >= 0) flock(handle_, LOCK_EX);
  }
  WorkLock(const WorkLock&) = delete;
  WorkLock& operator=(const WorkLock&) = delete;
  ~WorkLock() {
    // The name is removed while the lock is still held; closing the handle then releases it.
    unlink(file_.c_str());
    if (handle_ >= 0) close(handle_);
  }

private:
  Path file_;
  int handle_;
};

}  // namespace

std::string digestOf(std::string_view recipe) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(recipe.data()), recipe.size(), digest.data());
  // Half of the SHA-256 is kept: 16 bytes give a name of 32 hex digits.
  return fmt::format("{:02x}", fmt::join(std::span(digest).first(16), ""));
}

bool Cache::has(const std::string& entry) const {
  return std::filesystem::exists(pathOf(entry));
}

std::string Cache::read(const std::string& entry) const {
  return readFile(pathOf(entry));
}

void Cache::write(const std::string& entry, std::string_view bytes) const {
  writeFile(pathOf(entry), bytes);
}

void Cache::ensure(const std::string& entry, const std::function<void()>& make) const {
  if (has(entry)) return;
  std::filesystem::create_directories(pathOf(entry).parent_path());
  const WorkLock lock(pathOf(entry + ".lock"));
  // Another baker may have delivered the entry while this one waited for the lock.
  if (!has(entry)) make();
}

Path Cache::pathOf(const std::string& entry) const {
  // An entry "3fa9" lies in the subfolder "3f", and so does its lock, as both names begin alike.
  return folder_ / entry.substr(0, 2) / entry;
}

}  // namespace baker
