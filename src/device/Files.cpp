/*
 * Checks file names, reads whole files and replaces a file so that a reader finds either the old
 * content or the new, never a part.
 */
#include "device/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sstream>

namespace device {
namespace {

constexpr std::size_t kLongestName = 200;

bool writeAll(int descriptor, std::string_view content) {
  while (!content.empty()) {
    // May take only some of the bytes, so the loop goes on with the rest; an interrupted call is
    // tried again.
    const auto written = ::write(descriptor, content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) content.remove_prefix(written);
  }
  return true;
}

}  // namespace

bool isPlainFileName(std::string_view name) {
  // Unsigned, or the bytes of UTF-8 letters could count as negative and be refused.
  const auto isForbidden = [](unsigned char letter) { return letter < ' ' || letter == '/' || letter == '\\'; };
  return !name.empty() && name.size() <= kLongestName && name.front() != '.' && std::ranges::none_of(name, isForbidden);
}

std::optional<std::string> readFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream content;
  content << stream.rdbuf();
  return std::move(content).str();
}

bool writeFileAtomically(const std::filesystem::path& file, std::string_view content) {
  const auto draft = file.parent_path() / ("." + file.filename().string() + ".new");
  ::unlink(draft.c_str());
  const int descriptor = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (descriptor < 0) return false;

  // The content must reach the disk before the rename, or a crash could leave the name on an
  // incomplete file.
  const bool written = writeAll(descriptor, content) && ::fdatasync(descriptor) == 0;
  const bool closed = ::close(descriptor) == 0;
  if (written && closed && ::rename(draft.c_str(), file.c_str()) == 0) return true;
  ::unlink(draft.c_str());
  return false;
}

}  // namespace device
