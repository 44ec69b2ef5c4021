/*
 * Checks how a text is chosen and filled in, and whether the shipped texts are complete. Tests of
 * single rules write small files into a copy of the content and look at placeholders, fallbacks
 * and twins of an edition. Tests of completeness run over the real content and name each key that
 * has no text, either by searching the loaded map or through the onMissingKey callback.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "game/datatables/DataTables.h"
#include "game/datatables/TutorialPlan.h"
#include "game/i18n/I18n.h"
#include "support/ContentCopy.h"

namespace game {
namespace {

using namespace testing;

constexpr const char* kContent = "assets/content";

TEST(I18n, FillsPlaceholdersInOrderAndNeverReadsAnArgumentAsAFormat) {
  const ContentCopy content;
  // In a stored text /n stands for a line break. The last % has no s behind it, so it is printed
  // as it is.
  content.write("texts/test.json", R"({"pair": {"en": "%s/nand/n%s%"}})");
  const I18n i18n(content.folder(), Edition::World);
  EXPECT_EQ(i18n("pair", 3, 1250000.0), "3\nand\n1250000%");
  // Arguments go in untouched: the %s inside the first does not take the second, and the /n in
  // host/new does not become a line break.
  EXPECT_EQ(i18n("pair", "%s%n{}", std::string("http://host/new")), "%s%n{}\nand\nhttp://host/new%");
  // A placeholder without an argument stays visible as %s.
  EXPECT_EQ(i18n("pair", 0.5), "0.5\nand\n%s%");
  // This key comes from the copied content, not from the file written above. Surplus arguments are
  // dropped.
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
  // The two fallbacks to English and the call of has report nothing. The one report carries the
  // raw key, its /n not yet turned into a line break.
  EXPECT_THAT(missing, ElementsAre("no/nkey"));
}

TEST(I18n, TheEditionThenTheStoredChoiceThenTheDeviceDecidesTheLanguage) {
  using enum device::PlatformName;
  const device::DeviceInfo android{.locale = "ja_JP.UTF-8", .language = "en"};
  const device::DeviceInfo iphone{.platformName = IPhoneOs, .locale = "ja_JP", .language = "en"};
  // atStart is the language after the stored choice alone, inSettings the one after the device has
  // been asked too. With nothing stored and the locale ja_JP.UTF-8 that is English first and
  // Japanese then, whereas a stored "en" holds both times.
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
    // The text under this key is the language's own name, and so tells which language is active.
    EXPECT_EQ(i18n("translatedlanguage"), atStart);
    i18n.convertLanguage(stored, device);
    EXPECT_EQ(i18n("translatedlanguage"), inSettings);
  }
}

TEST(I18n, OffersTheCompleteLanguagesInTurn) {
  EXPECT_EQ(I18n::nextLanguage("en"), "ja");
  EXPECT_EQ(I18n::nextLanguage("ja"), "en");
  // Korean is not one of the two that take turns, and leads to Japanese.
  EXPECT_EQ(I18n::nextLanguage("ko"), "ja");
}

TEST(I18n, RefusesAWrongFileOfTexts) {
  // The second string is a piece of the expected message: a broken file is named, a text without
  // English is refused, and so is "ok", which the copied content already defines.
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
  // Going on from at + 1 cannot count a placeholder twice, because an s follows its %.
  // "%s/nand/n%s%" gives 2, as the last % stands alone.
  for (auto at = text.find("%s"); at != text.npos; at = text.find("%s", at + 1)) ++count;
  return count;
}

constexpr Edition kEditions[] = {Edition::World, Edition::Japan, Edition::Korea, Edition::Taiwan, Edition::China};

TEST(Texts, BothLanguagesAreCompleteAndAgreeInTheirPlaceholders) {
  for (const Edition edition : kEditions) {
    // Takes each entry by copy, since texts["ja"] needs a map it may change: a missing language is
    // inserted as an empty text and then fails the check.
    for (auto [key, texts] : loadTranslations(kContent, edition)) {
      EXPECT_NE(texts["ja"], "") << nameOf(edition) << " " << key;
      EXPECT_EQ(placeholdersIn(texts["ja"]), placeholdersIn(texts["en"])) << nameOf(edition) << " " << key;
    }
  }
}

TEST(Texts, AnEditionsTwinStandsInForTheFileAndOtherEditionsTwinsAreNotRead) {
  const ContentCopy content;
  content.write("texts/test.json", R"({"place_1": {"en": "Otaru"}, "place_2": {"en": "Sapporo"}})");
  content.write("texts/test_korea.json", R"({"place_1": {"en": "Myeongdong"}})");
  content.write("texts/other_taiwan.json", R"({"place_9": {"en": "Keelung"}})");
  // The twin replaces the whole file and is not merged with it, so Korea has no place_2.
  const auto korea = loadTranslations(content.folder(), Edition::Korea);
  EXPECT_EQ(korea.at("place_1").at("en"), "Myeongdong");
  EXPECT_FALSE(korea.contains("place_2"));
  EXPECT_FALSE(korea.contains("place_9"));
  const auto world = loadTranslations(content.folder(), Edition::World);
  EXPECT_EQ(world.at("place_1").at("en"), "Otaru");
  EXPECT_FALSE(world.contains("place_9"));
}

/// A thing of the game shows its own text, and the name stored with it only where it has none.
TEST(I18n, NamesAThingByItsIdAndElseAsStored) {
  const ContentCopy content;
  content.write("texts/test.json", R"({"nigiri_99": {"en": "Test Nigiri", "ja": "試し/nにぎり"}})");
  I18n i18n(content.folder(), Edition::Japan);
  // Asking for a display name must not report a missing key, even for nigiri_98, which has no
  // text.
  i18n.onMissingKey = [](std::string_view key) { ADD_FAILURE() << "asked for " << key; };
  EXPECT_EQ(i18n.displayName("nigiri_99", "Test Nigiri"), "試し\nにぎり");
  // A stored name is not treated as a text of the files, so its %s and /n come back unchanged.
  EXPECT_EQ(i18n.displayName("nigiri_98", "Served%s/nfresh"), "Served%s/nfresh");
}

/// The gamedata that an edition's server hands out: its twin where it has one.
nlohmann::json servedTo(Edition edition, const std::string& name) {
  // Tried first with the edition's name at the end. If the plain file is missing too, parsing the
  // unopened stream throws, and the test fails.
  std::filesystem::path file =
      std::string(kContent) + "/gamedata/" + name + "_" + std::string(nameOf(edition)) + ".json";
  if (!exists(file)) file = std::string(kContent) + "/gamedata/" + name + ".json";
  return nlohmann::json::parse(std::ifstream(file));
}

TEST(Texts, EveryDishDecorationStageAndSeededMailHasItsNameInBothLanguages) {
  const auto tables = DataTables::load(kContent);
  for (const Edition edition : kEditions) {
    SCOPED_TRACE(nameOf(edition));
    const auto texts = loadTranslations(kContent, edition);
    std::vector<std::string> ids;
    for (const auto& dish : servedTo(edition, "sushi")) ids.push_back(dish.at("itemId"));
    for (const auto& stage : servedTo(edition, "location")) ids.push_back(stage.at("regionId"));
    for (const auto& mail : servedTo(edition, "announcement")) {
      ids.push_back(mail.at("objectId"));
      ids.push_back(mail.at("objectId").get<std::string>() + "_message");
    }
    for (const auto& group : tables.decoration) {
      // Grades count from 1, so the last one equals the size of upgrade. Grade 1 of group 111 has
      // the id decoration_111_1.
      for (std::size_t grade = 1; grade <= group.upgrade.size(); ++grade) ids.push_back(group.itemIdOf(grade));
    }
    for (const auto& id : ids) {
      const auto text = texts.find(id);
      // Ends the test at the first id without a text, because the checks after it dereference the
      // iterator.
      ASSERT_NE(text, texts.end()) << id;
      EXPECT_NE(text->second.at("en"), "") << id;
      EXPECT_TRUE(text->second.contains("ja") && !text->second.at("ja").empty()) << id;
    }
  }
}

TEST(Texts, EveryKeyThatATableNamesHasItsText) {
  const auto tables = DataTables::load(kContent);
  I18n i18n(kContent, Edition::World);
  // The texts returned below are not used; this callback is what turns an unknown key into a
  // failure.
  i18n.onMissingKey = [](std::string_view key) { ADD_FAILURE() << "no text for " << key; };
  for (const auto& row : tables.advertisment) i18n(row.name);
  for (const auto& [place, bosses] : tables.boss) i18n(place);
  for (const auto& row : tables.decoration) i18n(std::string(nameOf(row.field)) + "short");
  for (const auto& row : tables.inGameBooster) i18n(row.name);
  for (const auto& row : tables.ingredient) i18n(row.refName);
  for (const auto& row : tables.inviteReward) i18n(nameOf(row.reward));
  for (const auto& row : tables.region) i18n(row.name);
  for (const auto& row : tables.sensei) i18n(row.skill);
  for (const TutorialStepPlan& step : tutorialPlan()) i18n(step.shownTextKey());
  for (const auto& country : tables.treasure) {
    for (const auto& treasure : country.treasures) {
      i18n(treasure.name);
      i18n(nameOf(treasure.effect));
    }
  }
}

}  // namespace
}  // namespace game
