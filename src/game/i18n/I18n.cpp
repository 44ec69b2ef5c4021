/*
 * Finds a text by key and language and fills in its arguments. The edition fixes the language
 * except in the world edition, where chosen_ decides; it starts as English and changes through
 * convertLanguage or applyStoredChoice. A lookup goes from the key to the language's text, then to
 * English, and fill works on the result.
 */
#include "game/i18n/I18n.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace game {
namespace {

constexpr std::pair<std::string_view, std::string_view> kLanguageOfLocale[] = {
    {"ja_JP", "ja"},        {"ja", "ja"},    {"zh_TW", "zh-Hant"}, {"zh-Hant", "zh-Hant"}, {"zh_CN", "zh-Hans"},
    {"zh-Hans", "zh-Hans"}, {"in_ID", "id"}, {"id", "id"},         {"pt_BR", "pt"},        {"pt_PT", "pt"},
    {"pt", "pt"},           {"ko_KR", "ko"}, {"ko", "ko"}};

// "ja_JP.UTF-8" is cut to "ja_JP" and gives "ja"; "fr_FR" is not in the table and gives "en". The
// table lists the language codes too, because stored choices also pass through here.
std::string_view languageOf(std::string_view locale) {
  // A desktop's locale goes on to name its encoding and variant.
  locale = locale.substr(0, locale.find_first_of(".@"));
  for (const auto& [known, language] : kLanguageOfLocale) {
    if (known == locale) return language;
  }
  return "en";
}

}  // namespace

I18n::I18n(const std::filesystem::path& contentFolder, Edition edition)
    : translate_(loadTranslations(contentFolder, edition)), edition_(edition) {}

std::string_view I18n::language() const {
  switch (edition_) {
    case Edition::Japan: return "ja";
    case Edition::Korea: return "kr";
    case Edition::Taiwan: return "zh-Hant";
    case Edition::China: return "zh_Hans";
    case Edition::World: break;
  }
  // This view points into chosen_ and is valid only until the language changes.
  return chosen_;
}

void I18n::convertLanguage(const std::optional<std::string>& storedChoice, const device::DeviceInfo& device) {
  using enum device::PlatformName;
  switch (device.platformName) {
    case IPhoneOs: chosen_ = storedChoice.value_or(device.language); return;
    case Android:
    // value_or makes a temporary string, but languageOf returns a view of its constants, not of
    // its argument, so nothing dangles.
    case MacOsX: chosen_ = languageOf(storedChoice.value_or(device.locale)); return;
    case Win: chosen_ = storedChoice.value_or(device.locale); return;
  }
}

void I18n::applyStoredChoice(const std::optional<std::string>& storedChoice) {
  if (storedChoice) chosen_ = languageOf(*storedChoice);
}

// Asking has first keeps lookUp from reporting a missing key. A "%s" in the text stays as it is,
// since no arguments are given.
std::string I18n::displayName(std::string_view id, std::string_view stored) const {
  return has(id) ? fill(lookUp(id), {}) : std::string(stored);
}

std::string_view I18n::nextLanguage(std::string_view language) {
  const auto found = std::ranges::find(kCompleteLanguages, language);
  if (found == kCompleteLanguages.end()) return kCompleteLanguages.back();
  // From "ja", the last, it wraps round to "en".
  return found + 1 == kCompleteLanguages.end() ? kCompleteLanguages.front() : found[1];
}

std::string I18n::written(double number) {
  return fmt::to_string(number);
}

// Scans two characters at a time: "a/n%s" with the argument "x" gives "a", a line break and "x".
// Arguments go straight to the result and are not scanned, so a "%s" inside one stays. A "%s"
// beyond the last argument is kept as text, and surplus arguments are ignored.
std::string I18n::fill(std::string_view text, std::initializer_list<std::string> arguments) {
  std::string result;
  const std::string* next = arguments.begin();
  while (!text.empty()) {
    const std::string_view mark = text.substr(0, 2);
    if (mark == "/n") {
      result += '\n';
    } else if (mark == "%s" && next != arguments.end()) {
      result += *next++;
    } else {
      result += text.front();
      text.remove_prefix(1);
      continue;
    }
    text.remove_prefix(mark.size());
  }
  return result;
}

std::string_view I18n::lookUp(std::string_view key) const {
  const auto entry = translate_.find(key);
  if (entry == translate_.end()) {
    if (onMissingKey) onMissingKey(key);
    return key;
  }
  const Translation& texts = entry->second;
  const auto text = texts.find(language());
  // at("en") cannot fail here, because addFile refuses a key without an English text.
  return text == texts.end() || text->second.empty() ? texts.at("en") : text->second;
}

}  // namespace game
