#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "game/config/Edition.h"

namespace game {

/// The texts of one key, by language code. "en" is always among them.
using Translation = std::map<std::string, std::string, std::less<>>;

/// Every text of the game, by key.
using Translations = std::map<std::string, Translation, std::less<>>;

/// Reads all files in texts/ of a content folder. Where "name_edition.json" exists for the edition, it stands in for
/// "name.json"; the twins of other editions are not read.
/// Throws `std::runtime_error` with the name of a file that is malformed, repeats a key or lacks an English text.
Translations loadTranslations(const std::filesystem::path& contentFolder, Edition edition = Edition::World);

}  // namespace game
