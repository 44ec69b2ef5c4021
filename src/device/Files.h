#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace device {

/// Where the game may write. Both folders exist.
struct Folders {
  std::filesystem::path documents;
  /// What is kept here may vanish between runs.
  std::filesystem::path caches;
};

/// True for a name that, appended to a folder, names a visible file in that very folder.
bool isPlainFileName(std::string_view name);

std::optional<std::string> readFile(const std::filesystem::path& file);

/// Replaces the file with one that only its owner can read. A crash leaves the old content or the new, never a mix.
[[nodiscard]] bool writeFileAtomically(const std::filesystem::path& file, std::string_view content);

}  // namespace device
