#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

using Path = std::filesystem::path;

std::string readFile(const Path& file);

/// Writes a file and the folders above it. A reader sees the old file or the new one, never a part.
void writeFile(const Path& file, std::string_view bytes);

/// Like writeFile, but leaves a file alone that already holds these bytes.
void updateFile(const Path& file, std::string_view bytes);

/// Every file below a folder, in name order; none when there is no such folder.
std::vector<Path> filesBelow(const Path& folder);

/// Removes every file below a folder that is not wanted.
void removeAllBut(const std::set<Path>& wanted, const Path& folder);

}  // namespace baker
