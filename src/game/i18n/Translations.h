#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace game {

/// The texts of one key, by language code. "en" is always among them.
using Translation = std::map<std::string, std::string, std::less<>>;

/// Every text of the game, by key.
using Translations = std::map<std::string, Translation, std::less<>>;

/// Reads all files in texts/ of a content folder.
/// Throws `std::runtime_error` with the name of a file that is malformed, repeats a key or lacks an English text.
Translations loadTranslations(const std::filesystem::path& contentFolder);

}  // namespace game
