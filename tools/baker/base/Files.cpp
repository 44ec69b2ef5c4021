/*
 * Reads, replaces and lists whole files, with faults in reading and writing thrown as BakeError.
 * Writing goes through a draft that is renamed into place.
 */
#include "baker/base/Files.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "baker/base/BakeError.h"

namespace baker {

namespace fs = std::filesystem;

std::string readFile(const Path& file) {
  std::ifstream in(file, std::ios::binary);
  // A folder can be opened as a stream on Linux, so the kind of file is checked too.
  if (!in || !fs::is_regular_file(file)) throw BakeError("cannot read " + file.string());
  std::string bytes(fs::file_size(file), '\0');
  if (!in.read(bytes.data(), std::ssize(bytes))) throw BakeError("cannot read " + file.string());
  return bytes;
}

void writeFile(const Path& file, std::string_view bytes) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  // The thread's id keeps writers at work at the same time from sharing a draft. Lying beside the
  // target, the draft can be renamed within one file system, which replaces the old file in one
  // step.
  const Path draft = file.string() + ".part" + std::to_string(gettid());
  std::ofstream out(draft, std::ios::binary);
  out.write(bytes.data(), std::ssize(bytes));
  // Buffered bytes may fail only on closing, so the stream is checked afterwards.
  out.close();
  if (!out) {
    fs::remove(draft);
    throw BakeError("cannot write " + file.string());
  }
  fs::rename(draft, file);
}

void updateFile(const Path& file, std::string_view bytes) {
  if (!fs::exists(file) || readFile(file) != bytes) writeFile(file, bytes);
}

std::vector<Path> filesBelow(const Path& folder) {
  std::vector<Path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  // The iterator's order is unspecified; sorting makes the results repeatable.
  std::ranges::sort(files);
  return files;
}

void removeAllBut(const std::set<Path>& wanted, const Path& folder) {
  for (const auto& file : filesBelow(folder)) {
    if (!wanted.contains(file)) fs::remove(file);
  }
}

}  // namespace baker
