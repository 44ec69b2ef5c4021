/*
 * Checks how the tables are loaded from a content folder and what the shipped tables must satisfy.
 * Tests of the shipped content load it directly, while tests of defaults and of refused input
 * write one altered table into a ContentCopy and load that folder. A refused table must show up as
 * an exception whose message names the file and the reason.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "game/datatables/DataTables.h"
#include "game/datatables/TutorialPlan.h"
#include "support/ContentCopy.h"

namespace game {
namespace {

using namespace testing;

// Builds a table with a single group. The fixed part ends in a comma, so the given fields must not
// be empty and must bring no comma at their end.
std::string decorationWith(const std::string& fields) {
  return R"([{"groupId": 101, "itemType": "noren", "decoType": "shop", "unlockLevel": 0, )" + fields + "}]";
}

TEST(DataTables, ReadsWordsAsEnumsAndFindsTreasuresFromOne) {
  const auto tables = DataTables::load("assets/content");
  const auto cat = std::ranges::find(tables.decoration, 403, &DecorationGroup::groupId);
  ASSERT_NE(cat, tables.decoration.end());
  EXPECT_EQ(cat->field, DecoField::Patient);
  EXPECT_EQ(cat->decoType, DecoType::Mascot);
  EXPECT_EQ(tables.inGameBooster.at(2).effect, BoosterEffect::VeryFastCustomer);
  EXPECT_EQ(tables.inGameBooster.at(2).value, 0.1);
  EXPECT_EQ(tables.inviteReward.at(1).reward, InviteRewardKind::Ingredient);
  EXPECT_EQ(tutorialPlan()[4].shownTextKey(), "taprice");
  EXPECT_EQ(tutorialPlan()[10].key, "taprice4");
  EXPECT_EQ(tutorialPlan()[10].shownTextKey(), "taprice");

  // Country and treasure are both counted from one, so country 2, treasure 1 is the first entry of
  // treasure[1]. Zero or a number past the end in either place gives a null pointer.
  EXPECT_EQ(tables.findTreasure(2, 1), tables.treasure[1].treasures.data());
  for (const auto& [country, treasureId] : {std::pair{1, 0}, {1, 99}, {0, 1}, {5, 1}}) {
    EXPECT_EQ(tables.findTreasure(country, treasureId), nullptr);
  }
}

TEST(DataTables, AGradeWithoutEffectRepeatsTheOneBeforeAndWithoutPriceIsFree) {
  // Grade B names neither effect nor price. It takes over the effect 7 of grade A but not its
  // price of 100, which becomes 0.
  const ContentCopy content;
  content.write("tables/decoration.json", decorationWith(R"("field": "time", "location": 1, "upgrade": [
      {"name": "A", "storeImg": "a", "effect": 7, "unlockCoin": 100}, {"name": "B", "storeImg": "b"}])"));
  const auto second = DataTables::load(content.folder()).decoration.at(0).upgrade.at(1);
  EXPECT_EQ(second.effect, 7);
  EXPECT_EQ(second.unlockCoin, 0);
}

TEST(DataTables, RefusesAWrongTableAndSaysWhereAndWhy) {
  const std::string grade = R"("upgrade": [{"name": "A", "storeImg": "a"}])";
  const std::string sensei = R"({"itemId": "sensei_1", "name": "A", "skill": "boostxp", "imgName": "a"})";
  // Each complaint is only a part of the expected message, so the rest of the wording may change
  // freely. The texts range from broken JSON and an empty list to rows that are well formed but
  // name an unknown reward or country.
  const struct {
    std::string file, text, complaint;
  } cases[] = {
      {"boss.json", "{", "parse error"},
      {"continueDiamondCount.json", "[]", "empty"},
      {"sensei.json", "[" + sensei + "," + sensei + "]", "twice"},
      {"sensei.json", R"([{"itemId": "sensei_1"}])", "\"name\" must be"},
      {"dailyReward.json", R"([{"id": "reward_1", "reward": "coin", "value": -5}])", "\"value\" must be"},
      {"dailyReward.json", R"([{"id": "reward_1", "reward": "ingredient_999", "value": 5}])", "no such reward"},
      {"decoration.json", decorationWith(R"("field": "luck", "location": 1, )" + grade), "\"field\" must be"},
      {"decoration.json", decorationWith(R"("field": "time", "location": 9, )" + grade), "no country"},
      {"ingredient.json", R"([{"itemId": "i", "refName": "sea_bass", "name": "A", "storeImg": "a", "price": 1}])",
       "\"refName\" must be"},
  };
  for (const auto& [file, text, complaint] : cases) {
    // A new copy for every case keeps the broken table of one case from causing the complaint of
    // the next.
    const ContentCopy content;
    content.write("tables/" + file, text);
    EXPECT_THAT([&] { DataTables::load(content.folder()); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(file), HasSubstr(complaint))));
  }
}

TEST(DataTables, EveryCountryHasItsFreeWallpaperThreeMascotsAndOneGroupForEachSlot) {
  const auto tables = DataTables::load("assets/content");
  std::set<std::pair<int, std::string>> slots;
  std::map<int, int> mascots;
  std::vector<int> wallpapers;
  for (const auto& group : tables.decoration) {
    SCOPED_TRACE(group.groupId);
    // The hundreds of a group id give its country: 403 / 100 is 4. A new group must follow this
    // numbering.
    EXPECT_EQ(group.groupId / 100, group.location);
    // emplace reports false when the pair is already there, so a second group for the same slot in
    // one country fails here.
    EXPECT_TRUE(slots.emplace(group.location, group.itemType).second);
    // Equal neighbours pass; only a grade with a lower effect or price than the one before it
    // fails.
    EXPECT_TRUE(std::ranges::is_sorted(group.upgrade, {}, &DecorationGrade::effect));
    EXPECT_TRUE(std::ranges::is_sorted(group.upgrade, {}, &DecorationGrade::unlockCoin));
    if (group.decoType == DecoType::Mascot) ++mascots[group.location];
    if (group.itemType == "wallpaper" && group.upgrade[0].unlockCoin == 0) wallpapers.push_back(group.groupId);
  }
  // The ids are compared in table order, so moving these groups around in the file also fails the
  // test.
  EXPECT_THAT(wallpapers, ElementsAre(111, 210, 311, 411));
  EXPECT_THAT(mascots, AllOf(SizeIs(4), Each(Pair(_, 3))));
}

}  // namespace
}  // namespace game
