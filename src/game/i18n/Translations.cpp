#include "game/i18n/Translations.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace game {
namespace {

void addFile(Translations& all, const std::filesystem::path& file) try {
  for (auto& [key, texts] : nlohmann::json::parse(std::ifstream(file)).get<Translations>()) {
    if (texts["en"].empty()) throw std::runtime_error('"' + key + "\" has no English text");
    if (!all.emplace(key, std::move(texts)).second) throw std::runtime_error('"' + key + "\" is in another file too");
  }
} catch (const std::exception& error) {
  throw std::runtime_error(file.string() + ": " + error.what());
}

}  // namespace

Translations loadTranslations(const std::filesystem::path& contentFolder) {
  Translations all;
  for (const auto& entry : std::filesystem::directory_iterator(contentFolder / "texts")) {
    if (entry.path().extension() == ".json") addFile(all, entry.path());
  }
  return all;
}

}  // namespace game
