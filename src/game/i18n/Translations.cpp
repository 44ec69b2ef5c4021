/*
 * Merges the JSON files of the texts folder into one map, choosing between a general file and its
 * edition twin by file name. A faulty file stops the loading with an exception that names it.
 */
#include "game/i18n/Translations.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

namespace game {
namespace {

constexpr Edition kEditions[] = {Edition::World, Edition::Japan, Edition::Korea, Edition::Taiwan, Edition::China};

void addFile(Translations& all, const std::filesystem::path& file) try {
  for (auto& [key, texts] : nlohmann::json::parse(std::ifstream(file)).get<Translations>()) {
    // The index operator adds an empty text when "en" is missing, so an absent and an empty
    // English text fail alike.
    if (texts["en"].empty()) throw std::runtime_error('"' + key + "\" has no English text");
    // Refusing duplicates also makes the result independent of the order in which the directory
    // lists its files, which is unspecified.
    if (!all.emplace(key, std::move(texts)).second) throw std::runtime_error('"' + key + "\" is in another file too");
  }
} catch (const std::exception& error) {
  throw std::runtime_error(file.string() + ": " + error.what());
}

/// The edition whose twin a file is, by the last word of its name: "stages_japan" is the japan edition's.
std::optional<Edition> twinOf(const std::filesystem::path& file) {
  const std::string stem = file.stem().string();
  const auto mark = stem.rfind('_');
  if (mark == std::string::npos) return std::nullopt;
  for (const Edition edition : kEditions) {
    if (stem.substr(mark + 1) == nameOf(edition)) return edition;
  }
  return std::nullopt;
}

}  // namespace

Translations loadTranslations(const std::filesystem::path& contentFolder, Edition edition) {
  const auto folder = contentFolder / "texts";
  Translations all;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const auto& file = entry.path();
    if (file.extension() != ".json") continue;
    if (const auto twin = twinOf(file)) {
      if (*twin == edition) addFile(all, file);
      continue;
    }
    // A twin replaces the whole file, not single keys. With stages.json and stages_japan.json, the
    // japan edition reads only the second and the others only the first, so a twin must hold the
    // keys it shares with the general file as well.
    const auto ownTwin = folder / (file.stem().string() + "_" + std::string(nameOf(edition)) + ".json");
    if (!exists(ownTwin)) addFile(all, file);
  }
  return all;
}

}  // namespace game
