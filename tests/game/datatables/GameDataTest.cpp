/*
 * Cross-checks the JSON served as game data against the shipped tables: dishes, draw odds, stages
 * and products. The fixture loads the tables and the dishes marked for use in Japan, and the tests
 * read further files by name. Most checks filter rows with where and collect a field with
 * distinct, then compare counts or contents. A failure therefore usually means that one data file
 * was edited without its counterpart.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "game/datatables/DataTables.h"

// What the backend serves must agree with itself and with the tables that ship with the game.
namespace game {
namespace {

using namespace testing;
using Json = nlohmann::json;

class GameData : public Test {
protected:
  // The path is relative, so the tests must run from the folder that holds assets. A file that
  // cannot be opened gives an empty stream, which makes parse throw.
  static Json read(const std::string& name) {
    return Json::parse(std::ifstream("assets/content/gamedata/" + name + ".json"));
  }

  // The set drops duplicates and sorts, so a size equal to the row count proves that the values
  // are unique, and rbegin is the greatest value. A row without the field throws.
  static std::set<Json> distinct(const Json& rows, const char* field) {
    std::set<Json> values;
    for (const auto& row : rows) values.insert(row.at(field));
    return values;
  }

  // Keeps the rows in file order and returns an empty array when nothing matches, so a following
  // at(0) throws and fails the test.
  static Json where(const Json& rows, const char* field, const Json& value) {
    Json found = Json::array();
    for (const auto& row : rows) {
      if (row.at(field) == value) found.push_back(row);
    }
    return found;
  }

  const DataTables tables = DataTables::load("assets/content");
  // Rows with any other useInJapan value are left out of every check made on dishes.
  const Json dishes = where(read("sushi"), "useInJapan", 1);
};

// Lists the image names that a dish may have, in the order its parts are put down: nigiri with egg
// may be "rice_egg" or "rice_egg_seaweed". An unknown type gives an empty list, so the Contains
// check fails for it.
std::vector<std::string> recipesOf(const std::string& type, const std::string& topping) {
  if (type == "nigiri") return {"rice_" + topping, "rice_" + topping + "_seaweed"};
  if (type == "gunkan") return {"rice_seaweed_" + topping};
  if (type == "temaki") return {"seaweed_rice_" + topping};
  if (type == "hosomaki") return {"mat_seaweed_mat_rice_" + topping};
  return {};
}

TEST_F(GameData, EveryDishCanBeBuiltFromItsIngredientAndToldFromTheOthers) {
  for (const auto& dish : dishes) {
    SCOPED_TRACE(dish.dump());
    const auto ingredient =
        std::ranges::find(tables.ingredient, dish.at("ingredient").get<std::string>(), &IngredientRow::itemId);
    ASSERT_NE(ingredient, tables.ingredient.end());
    EXPECT_EQ(ingredient->storeImg, ingredient->refName + "_container");
    const std::string type = dish.at("type");
    EXPECT_THAT(recipesOf(type, ingredient->refName), Contains(dish.at("imgName").get<std::string>()));
    EXPECT_THAT(dish.at("itemId").get<std::string>(), MatchesRegex(type + "_[0-9]+"));
    // The journal tells its kinds of entries apart by these words.
    EXPECT_THAT(dish.at("objectId").get<std::string>(), Not(ContainsRegex("region|ingredient")));
    for (const char* field : {"price", "maxLevel", "waitingTime"}) EXPECT_GT(dish.at(field), 0);
  }
  for (const char* field : {"objectId", "itemId", "imgName", "name"}) {
    EXPECT_EQ(distinct(dishes, field).size(), dishes.size()) << field;
  }
  // Each dish's ingredient was found in the table above, so equal counts mean that no ingredient
  // is left without a dish.
  EXPECT_EQ(distinct(dishes, "ingredient").size(), tables.ingredient.size());
}

TEST_F(GameData, HoldsTheDishesThatTheTutorialTheHelpersAndTheLastDailyRewardName) {
  std::vector<std::string> lessons;
  double leastScore = 0;
  for (const auto& itemId : tables.tutUseSushi) {
    const Json dish = where(dishes, "itemId", itemId).at(0);
    lessons.push_back(dish.at("imgName"));
    // Each dish adds its price times the number of lessons, divided by 100: with four lessons, a
    // price of 50 adds 4 * 50 / 100 = 2. Reading the price as a double keeps the fraction.
    leastScore += tables.tutUseSushi.size() * dish.at("price").get<double>() / 100;
  }
  EXPECT_THAT(lessons, ElementsAre("rice_seaweed_smallsalmonegg", "mat_seaweed_mat_rice_salmon", "rice_egg_seaweed",
                                   "seaweed_rice_tuna"));
  for (const char* file : {"location", "location_japan"}) {
    EXPECT_LE(where(read(file), "regionId", "region_1_0").at(0).at("target"), leastScore)
        << "the four lessons must reach the target even without a combo";
  }
  EXPECT_THAT(distinct(dishes, "imgName"), IsSupersetOf({"rice_ebiten_seaweed", "rice_seaweed_crabpaste",
                                                         "seaweed_rice_smallsalmonegg", "rice_aoyagi", "rice_baigai"}));
  EXPECT_THAT(distinct(where(dishes, "ingredient", tables.dailyReward.back().reward), "imgName"),
              ElementsAre("rice_aburitoro"));
}

TEST_F(GameData, EveryRollDrawsADishAndANewPlayerCanPayToLearnIt) {
  const Json firstMenu = where(dishes, "country", 1);
  for (const char* currency : {"1diamond", "1palpoint"}) {
    SCOPED_TRACE(currency);
    int ranking = 0;
    double odds = 0, wasabiOdds = 0;
    for (const auto& row : where(read("gacha"), "currency", currency)) {
      // Ranks must run 1, 2, 3 in file order without a gap, and each needs at least one dish in
      // the first country, or a roll could land on nothing.
      EXPECT_EQ(row.at("rank"), ++ranking);
      EXPECT_FALSE(where(firstMenu, "ranking", ranking).empty());
      odds += row.at("odd").get<double>();
      wasabiOdds += row.at("wasabiOdd").get<double>();
    }
    // The sums are compared exactly, so odds with fractions must add up to 100 without a rounding
    // remainder.
    EXPECT_EQ(odds, 100);
    EXPECT_EQ(wasabiOdds, 100);
    // The highest ranking among the dishes equals the number of rows, so no dish lies beyond what
    // a roll can reach.
    EXPECT_EQ(*distinct(dishes, "ranking").rbegin(), ranking);
  }
  // A new save starts with 5 diamonds, and one spent on the draw leaves 4. The dearest dish of the
  // first country must not cost more.
  constexpr int kDiamondsAfterTheFirstDraw = 4;
  EXPECT_LE(*distinct(firstMenu, "unlockDiamond").rbegin(), kDiamondsAfterTheFirstDraw);
  for (int country = 1; country <= std::ssize(tables.region); ++country) {
    EXPECT_EQ(where(dishes, "country", country).size(), 30) << "the number that the ticket dialog promises";
    EXPECT_EQ(distinct(where(dishes, "country", country), "type").size(), 4);
  }
}

TEST_F(GameData, StagesRunInOrderWithRisingTargetsAndCarryEveryTreasure) {
  for (const char* file : {"location", "location_japan"}) {
    const Json rows = read(file);
    // Declared outside the country loop on purpose: the first target of a country must also exceed
    // the last target of the country before.
    int lastTarget = 0;
    for (int country = 1; country <= std::ssize(tables.region); ++country) {
      const std::string countryId = tables.region[country - 1].regionId;
      const Json countryRow = where(rows, "regionId", countryId).at(0);
      EXPECT_TRUE(tables.boss.contains(countryRow.at("refName")));
      std::set<const Treasure*> carried;
      // The first country has an extra stage 0, the one used for the tutorial lessons; the others
      // begin at 1. All of them end at 20, which leaves the counter at 21.
      int location = country == 1 ? 0 : 1;
      for (const auto& stage : where(rows, "parent", countryId)) {
        SCOPED_TRACE(stage.dump());
        EXPECT_EQ(stage.at("regionId"), countryId + "_" + std::to_string(location));
        EXPECT_EQ(stage.at("location"), location);
        EXPECT_EQ(stage.at("country"), country);
        EXPECT_EQ(stage.at("refName"), countryRow.at("refName"));
        // exchange stores the new target and hands back the previous one for the comparison.
        EXPECT_GT(stage.at("target"), std::exchange(lastTarget, stage.at("target").get<int>()));
        // Stage 0 carries no treasure. The lookup gives null for an unknown id, which the NotNull
        // check below catches.
        if (location++ > 0) carried.insert(tables.findTreasure(country, stage.at("treasureId")));
      }
      EXPECT_EQ(location, 21);
      // Stages may share a treasure, since the set keeps each one once; its size shows that none
      // is missing.
      EXPECT_THAT(carried, AllOf(SizeIs(tables.treasure[country - 1].treasures.size()), Each(NotNull())));
    }
  }
}

TEST_F(GameData, EveryPlatformSellsTheDiamondsThePackAndEachLockedCountry) {
  const Json all = read("iap");
  EXPECT_EQ(distinct(all, "objectId").size(), all.size());
  for (const char* platform : {"Android", "iPhone OS", "iPad"}) {
    SCOPED_TRACE(platform);
    const Json products = where(all, "platform", platform);
    EXPECT_EQ(distinct(products, "itemId").size(), products.size()) << "a purchase would be granted twice";
    EXPECT_EQ(std::ranges::count_if(products, [](const Json& row) { return row.at("value").is_number(); }), 6);
    EXPECT_THAT(distinct(products, "sequence"), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
    // Gives the item ids sold under a value, sorted because they pass through a set. That is why
    // the normal pack is expected before the promo pack.
    const auto ids = [&](const Json& value) {
      return Json(distinct(where(products, "value", value), "itemId")).get<std::vector<std::string>>();
    };
    EXPECT_THAT(ids("wasabipack"), ElementsAre(HasSubstr("wasabipacknormal"), HasSubstr("wasabipackpromo")));
    for (const char* file : {"location", "location_japan"}) {
      for (const auto& country : where(read(file), "parent", "")) {
        // The first country needs no ticket. Every other one needs at least one product whose
        // value is its refName and whose id ends in that name, such as ".ticket.korea".
        if (country.at("country") == 1) continue;
        const std::string refName = country.at("refName");
        EXPECT_THAT(ids(refName), AllOf(Not(IsEmpty()), Each(EndsWith(".ticket." + refName))));
      }
    }
  }
}

}  // namespace
}  // namespace game
