#pragma once

#include <array>
#include <concepts>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "device/DeviceInfo.h"
#include "game/config/Edition.h"
#include "game/i18n/Translations.h"

namespace game {

/// Looks the player's texts up by key, in the current language: `i18n("ok")`, `i18n("combo", 3)`.
class I18n {
public:
  /// The languages in which every text exists, in the order in which the settings dialog offers them.
  static constexpr std::array<std::string_view, 2> kCompleteLanguages{"en", "ja"};

  /// Reads the texts of a content folder, such as "assets/content"; throws as `loadTranslations` does.
  I18n(const std::filesystem::path& contentFolder, Edition edition);

  /// The text of a key, with a line break for each "/n" and one argument (a text or a number) in place of each "%s".
  /// The arguments are never read as a format. A language without the text gives English, an unknown key the key.
  template <typename... Arguments>
  std::string operator()(std::string_view key, const Arguments&... arguments) const {
    return fill(lookUp(key), {written(arguments)...});
  }

  /// For a word that may be a key or may be a finished text; asking does not count as a missing key.
  bool has(std::string_view key) const { return translate_.contains(key); }

  /// What the player reads for a thing of the game (a dish, a decoration, a stage, a mail): the text keyed by its id,
  /// in the language in force, or, for a thing that has no text, the name stored with it. Never a missing key.
  std::string displayName(std::string_view id, std::string_view stored) const;

  /// The code of the language in force. Only in the world edition is it the player's to choose.
  std::string_view language() const;

  /// Goes over to the player's stored choice or, without one, to the device's: on iOS the language of its interface,
  /// elsewhere the language of its locale (such as "ja_JP.UTF-8").
  void convertLanguage(const std::optional<std::string>& storedChoice, const device::DeviceInfo& device);

  /// Start-up's part of the above: a stored choice applies at once, but the device's locale not yet.
  void applyStoredChoice(const std::optional<std::string>& storedChoice);

  /// The complete language that follows this one; the last of them after one that is not complete.
  static std::string_view nextLanguage(std::string_view language);

  /// Hears of each key that is looked up and has no text.
  std::function<void(std::string_view key)> onMissingKey;

private:
  static std::string written(std::string_view text) { return std::string(text); }
  static std::string written(std::integral auto number) { return std::to_string(number); }
  static std::string written(double number);
  static std::string fill(std::string_view text, std::initializer_list<std::string> arguments);
  std::string_view lookUp(std::string_view key) const;

  Translations translate_;
  Edition edition_;
  std::string chosen_ = "en";
};

}  // namespace game
