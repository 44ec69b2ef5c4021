#include "game/db/Seeds.h"

#include <fmt/format.h>

#include <cmath>

#include "game/config/LevelDesign.h"
#include "game/datatables/DataTables.h"
#include "game/db/DbSettings.h"
#include "game/db/Json.h"

namespace game {

using sqlite::inserter;
using sqlite::OnConflict;
using sqlite::Statement;

namespace {

Statement senseiMapping(const SenseiRow& sensei) {
  return inserter(
      "senseiTable",
      {{"itemId", sensei.itemId}, {"name", sensei.name}, {"skill", sensei.skill}, {"imgName", sensei.imgName}},
      OnConflict::Replace);
}

Statement adMapping(const AdvertismentRow& item) {
  const Json others{{"effect", item.effect}, {"sellUnit", item.sellUnit}};
  return inserter("itemTable",
                  {{"itemId", item.itemId},
                   {"type", "advertisment"},
                   {"name", item.name},
                   {"unlockCoin", item.unlockCoin},
                   {"others", toText(others)}},
                  OnConflict::Replace);
}

Statement ingredientMapping(const IngredientRow& ingredient, const LevelDesign& levelDesign) {
  Json others{{"refName", ingredient.refName},
              {"storeImg", ingredient.storeImg},
              {"price", std::lround(ingredient.price / (2.0 * levelDesign.sushiPriceDivide))}};
  if (ingredient.desc) others["desc"] = *ingredient.desc;
  return inserter(
      "itemTable",
      {{"itemId", ingredient.itemId}, {"type", "ingredient"}, {"name", ingredient.name}, {"others", toText(others)}});
}

Statement decorationMapping(const DecorationGroup& group, std::size_t gradeNumber, const LevelDesign& levelDesign) {
  const DecorationGrade& grade = group.upgrade[gradeNumber - 1];
  return inserter("decorationTable",
                  {{"itemId", fmt::format("decoration_{}_{}", group.groupId, gradeNumber)},
                   {"groupId", group.groupId},
                   {"field", nameOf(group.field)},
                   {"location", group.location},
                   {"unlockLevel", group.unlockLevel},
                   {"itemType", group.itemType},
                   {"decoType", nameOf(group.decoType)},
                   {"grade", gradeNumber},
                   {"name", grade.name},
                   {"storeImg", grade.storeImg},
                   {"effect", grade.effect},
                   {"unlockCoin", static_cast<double>(grade.unlockCoin) / levelDesign.sushiPriceDivide},
                   {"unlockDiamond", grade.unlockDiamond}});
}

}  // namespace

Statement settingsSeed(const LevelDesign& levelDesign) {
  const DbSettings settings{.totalCoin = static_cast<double>(levelDesign.initialCoin),
                            .totalDiamond = levelDesign.initialDiamond,
                            .totalPalPoint = levelDesign.initialPalPoint,
                            .totalFridgeSlot = levelDesign.initialFridgeCap,
                            .isFirstTimeRun = true};
  return inserter("settingsTable", {{"id", 1}, {"settings", encodeSettings(settings)}});
}

std::vector<Statement> firstSeeds(const DataTables& tables, const LevelDesign& levelDesign) {
  std::vector<Statement> seeds;
  for (const auto& sensei : tables.sensei) seeds.push_back(senseiMapping(sensei));
  for (const auto& item : tables.advertisment) seeds.push_back(adMapping(item));
  for (const auto& ingredient : tables.ingredient) seeds.push_back(ingredientMapping(ingredient, levelDesign));
  for (const auto& group : tables.decoration) {
    for (std::size_t grade = 1; grade <= group.upgrade.size(); ++grade) {
      seeds.push_back(decorationMapping(group, grade, levelDesign));
    }
  }
  seeds.push_back(
      {"UPDATE decorationTable SET unlocked = 1, inUse = 1 "
       "WHERE itemId IN ('decoration_111_1', 'decoration_210_1', 'decoration_311_1', 'decoration_411_1')"});
  seeds.push_back({"UPDATE senseiTable SET unlocked = 1, inUse = 1 WHERE itemId = 'sensei_1'"});
  seeds.push_back({"UPDATE senseiTable SET unlocked = 1 WHERE itemId = 'sensei_2'"});
  return seeds;
}

std::vector<Statement> dailyRewardMapping(const DataTables& tables) {
  std::vector<Statement> seeds;
  for (const auto& row : tables.dailyReward) {
    seeds.push_back(inserter("dailyRewardTable", {{"rewardId", row.id}, {"reward", row.reward}, {"value", row.value}},
                             OnConflict::Replace));
  }
  return seeds;
}

}  // namespace game
