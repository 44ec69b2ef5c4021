#include <gmock/gmock.h>

#include "game/datatables/DataTables.h"
#include "game/i18n/I18n.h"
#include "support/ContentCopy.h"

namespace game {
namespace {

using namespace testing;

constexpr const char* kContent = "assets/content";

TEST(I18n, FillsPlaceholdersInOrderAndNeverReadsAnArgumentAsAFormat) {
  const ContentCopy content;
  content.write("texts/test.json", R"({"pair": {"en": "%s/nand/n%s%"}})");
  const I18n i18n(content.folder(), Edition::World);
  EXPECT_EQ(i18n("pair", 3, 1250000.0), "3\nand\n1250000%");
  EXPECT_EQ(i18n("pair", "%s%n{}", std::string("http://host/new")), "%s%n{}\nand\nhttp://host/new%");
  EXPECT_EQ(i18n("pair", 0.5), "0.5\nand\n%s%");
  EXPECT_EQ(i18n("ok", "one too many"), "OK");
}

TEST(I18n, FallsBackToEnglishAndThenToTheKeyWhichIsReported) {
  const ContentCopy content;
  content.write("texts/test.json", R"({"blank": {"en": "Blank", "ja": ""}, "absent": {"en": "Absent"}})");
  I18n i18n(content.folder(), Edition::Japan);
  std::vector<std::string> missing;
  i18n.onMissingKey = [&](std::string_view key) { missing.emplace_back(key); };
  EXPECT_EQ(i18n("blank"), "Blank");
  EXPECT_EQ(i18n("absent"), "Absent");
  EXPECT_EQ(i18n("no/nkey"), "no\nkey");
  EXPECT_FALSE(i18n.has("only asked"));
  EXPECT_THAT(missing, ElementsAre("no/nkey"));
}

TEST(I18n, TheEditionThenTheStoredChoiceThenTheDeviceDecidesTheLanguage) {
  using enum device::PlatformName;
  const device::DeviceInfo android{.locale = "ja_JP.UTF-8", .language = "en"};
  const device::DeviceInfo iphone{.platformName = IPhoneOs, .locale = "ja_JP", .language = "en"};
  const struct {
    Edition edition{};
    std::optional<std::string> stored;
    device::DeviceInfo device;
    const char *atStart{}, *inSettings{};
  } cases[] = {
      {Edition::World, {}, android, "English", "日本語"},
      {Edition::World, {}, {.locale = "ko_KR"}, "English", "English"},
      {Edition::World, "ja", {.locale = "en_GB"}, "日本語", "日本語"},
      {Edition::World, "en", android, "English", "English"},
      {Edition::Japan, "en", {.locale = "en_GB"}, "日本語", "日本語"},
      {Edition::Taiwan, "ja", android, "English", "English"},
      // iOS goes by the language of its interface, and not by the region of its locale.
      {Edition::World, {}, iphone, "English", "English"},
      {Edition::World, {}, {.platformName = IPhoneOs, .locale = "en_US", .language = "ja"}, "English", "日本語"},
      {Edition::World, "ja", iphone, "日本語", "日本語"},
      // The development simulator maps its locale as Android does.
      {Edition::World, {}, {.platformName = MacOsX, .locale = "ja_JP"}, "English", "日本語"},
  };
  for (const auto& [edition, stored, device, atStart, inSettings] : cases) {
    SCOPED_TRACE(std::string(nameOf(edition)) + " " + stored.value_or("-") + " " + device.locale + " " +
                 device.language);
    I18n i18n(kContent, edition);
    i18n.applyStoredChoice(stored);
    EXPECT_EQ(i18n("translatedlanguage"), atStart);
    i18n.convertLanguage(stored, device);
    EXPECT_EQ(i18n("translatedlanguage"), inSettings);
  }
}

TEST(I18n, OffersTheCompleteLanguagesInTurn) {
  EXPECT_EQ(I18n::nextLanguage("en"), "ja");
  EXPECT_EQ(I18n::nextLanguage("ja"), "en");
  EXPECT_EQ(I18n::nextLanguage("ko"), "ja");
}

TEST(I18n, RefusesAWrongFileOfTexts) {
  const std::pair<const char*, const char*> cases[] = {
      {"{", "test.json"}, {R"({"new": {"ja": "新"}})", "no English"}, {R"({"ok": {"en": "Fine"}})", "another file"}};
  for (const auto& [text, complaint] : cases) {
    const ContentCopy content;
    content.write("texts/test.json", text);
    EXPECT_THAT([&] { loadTranslations(content.folder()); }, ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
  }
}

int placeholdersIn(const std::string& text) {
  int count = 0;
  for (auto at = text.find("%s"); at != text.npos; at = text.find("%s", at + 1)) ++count;
  return count;
}

TEST(Texts, BothLanguagesAreCompleteAndAgreeInTheirPlaceholders) {
  for (auto [key, texts] : loadTranslations(kContent)) {
    EXPECT_NE(texts["ja"], "") << key;
    EXPECT_EQ(placeholdersIn(texts["ja"]), placeholdersIn(texts["en"])) << key;
  }
}

TEST(Texts, EveryKeyThatATableNamesHasItsText) {
  const auto tables = DataTables::load(kContent);
  I18n i18n(kContent, Edition::World);
  i18n.onMissingKey = [](std::string_view key) { ADD_FAILURE() << "no text for " << key; };
  for (const auto& row : tables.advertisment) i18n(row.name);
  for (const auto& [place, bosses] : tables.boss) i18n(place);
  for (const auto& row : tables.decoration) i18n(std::string(nameOf(row.field)) + "short");
  for (const auto& row : tables.inGameBooster) i18n(row.name);
  for (const auto& row : tables.ingredient) i18n(row.refName);
  for (const auto& row : tables.inviteReward) i18n(nameOf(row.reward));
  for (const auto& row : tables.region) i18n(row.name);
  for (const auto& row : tables.sensei) i18n(row.skill);
  for (const auto& row : tables.tutorials) i18n(row.textKey);
  for (const auto& country : tables.treasure) {
    for (const auto& treasure : country.treasures) {
      i18n(treasure.name);
      i18n(nameOf(treasure.effect));
    }
  }
}

}  // namespace
}  // namespace game
