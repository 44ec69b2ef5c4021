/*
 * Turns the data tables into SQL statements and runs none of them; the caller executes the lists
 * in order. Each row becomes a record first, and storedColumns picks the columns of it that are
 * written, so that the player's own columns stay out. Tables with a key go through an upsert,
 * while decorationTable, which has none, goes through putRow. The same content statements serve
 * the first seeding and each later opening, so they have to be repeatable without doubling rows.
 */
#include "game/db/Seeds.h"

#include <fmt/format.h>

#include <cmath>

#include "game/config/LevelDesign.h"
#include "game/datatables/DataTables.h"
#include "game/db/DbSettings.h"
#include "game/db/RecordIo.h"

namespace game {

using sqlite::Columns;
using sqlite::inserter;
using sqlite::OnConflict;
using sqlite::Statement;

namespace {

/// A content row of a table without a key: the row of that `itemId` takes the columns, or is added when there is none.
/// Columns that are not given, the player's, keep their values, and a new row takes their defaults.
void putRow(std::vector<Statement>& out, std::string_view table, const std::string& itemId, const Columns& row) {
  // For columns a = 1, b = null and c = 2 the UPDATE sets a and c and binds 1, 2, itemId, 1, 2;
  // the INSERT binds 1, 2, itemId. The row must hold at least one value, or the SET list is empty,
  // and must include itemId itself, or the INSERT would add a row without it each time.
  std::vector<sqlite::SqlValue> values;
  std::string sets, names, marks;
  for (const auto& [name, value] : row) {
    if (std::holds_alternative<std::monostate>(value.value)) continue;
    // Goes by the values taken so far, not by the position in the row, so a skipped first column
    // leaves no leading comma.
    const char* comma = values.empty() ? "" : ", ";
    sets += fmt::format("{}\"{}\" = ?", comma, name);
    names += fmt::format("{}\"{}\"", comma, name);
    marks += fmt::format("{}?", comma);
    values.push_back(value);
  }
  // A row that already holds these values is not written again.
  Statement update{fmt::format("UPDATE {} SET {} WHERE itemId = ? AND ({}) IS NOT ({})", table, sets, names, marks),
                   values};
  // The bound values follow the question marks from left to right: the SET list, the itemId, then
  // the comparison. IS NOT also compares NULLs, where <> would give NULL and skip the row.
  update.values.emplace_back(itemId);
  update.values.insert(update.values.end(), values.begin(), values.end());
  Statement insert{fmt::format("INSERT INTO {0} ({1}) SELECT {2} WHERE NOT EXISTS (SELECT 1 FROM {0} WHERE itemId = ?)",
                               table, names, marks),
                   values};
  insert.values.emplace_back(itemId);
  out.push_back(std::move(update));
  out.push_back(std::move(insert));
}

Statement senseiMapping(const SenseiRow& sensei) {
  const SenseiRecord record{
      .itemId = sensei.itemId, .name = sensei.name, .imgName = sensei.imgName, .skill = sensei.skill};
  return inserter("senseiTable", storedColumns(record, part::kContent), OnConflict::Update);
}

Statement adMapping(const AdvertismentRow& item) {
  const ItemRecord record{.itemId = item.itemId,
                          .type = ItemType::Advertisment,
                          .name = item.name,
                          .unlockCoin = static_cast<double>(item.unlockCoin),
                          .effect = item.effect,
                          .sellUnit = item.sellUnit};
  return inserter("itemTable", storedColumns(record, part::kAdvertisment), OnConflict::Update);
}

// The price is divided by twice sushiPriceDivide and rounded to a whole number, halves away from
// zero: with a divisor setting of 10, a price of 500 gives 25 and a price of 50 gives 2.5, stored
// as 3. The setting must not be 0.
Statement ingredientMapping(const IngredientRow& ingredient, const LevelDesign& levelDesign) {
  const ItemRecord record{
      .itemId = ingredient.itemId,
      .type = ItemType::Ingredient,
      .name = ingredient.name,
      .price = static_cast<double>(std::lround(ingredient.price / (2.0 * levelDesign.sushiPriceDivide))),
      .refName = ingredient.refName,
      .storeImg = ingredient.storeImg,
      .desc = ingredient.desc.value_or("")};
  return inserter("itemTable", storedColumns(record, part::kIngredient), OnConflict::Update);
}

// Grades count from 1 while the upgrade list counts from 0, so a gradeNumber of 0 would index
// outside it. Unlike an ingredient's price, unlockCoin keeps its fraction: 25 coins with a
// sushiPriceDivide of 10 are stored as 2.5.
void decorationMapping(std::vector<Statement>& out, const DecorationGroup& group, std::size_t gradeNumber,
                       const LevelDesign& levelDesign) {
  const DecorationGrade& grade = group.upgrade[gradeNumber - 1];
  const DecorationRecord record{.itemId = group.itemIdOf(gradeNumber),
                                .groupId = group.groupId,
                                .grade = static_cast<int>(gradeNumber),
                                .name = grade.name,
                                .storeImg = grade.storeImg,
                                .field = group.field,
                                .effect = grade.effect,
                                .location = group.location,
                                .itemType = group.itemType,
                                .decoType = group.decoType,
                                .unlockLevel = group.unlockLevel,
                                .unlockCoin = static_cast<double>(grade.unlockCoin) / levelDesign.sushiPriceDivide,
                                .unlockDiamond = grade.unlockDiamond};
  putRow(out, "decorationTable", record.itemId, storedColumns(record, part::kContent));
}

/// The rows that the data tables give, in the tables that exist from the first version on.
std::vector<Statement> contentMapping(const DataTables& tables, const LevelDesign& levelDesign) {
  // Must not touch a table that an upgrade step creates, since firstSeeds runs this in step 0. A
  // decoration group gives one row per grade, and so two statements each from putRow; a group
  // without grades gives none.
  std::vector<Statement> rows;
  for (const auto& sensei : tables.sensei) rows.push_back(senseiMapping(sensei));
  for (const auto& item : tables.advertisment) rows.push_back(adMapping(item));
  for (const auto& ingredient : tables.ingredient) rows.push_back(ingredientMapping(ingredient, levelDesign));
  for (const auto& group : tables.decoration) {
    for (std::size_t grade = 1; grade <= group.upgrade.size(); ++grade) {
      decorationMapping(rows, group, grade, levelDesign);
    }
  }
  return rows;
}

}  // namespace

Statement settingsSeed(const LevelDesign& levelDesign) {
  // The record goes in under id 1, where getDbSettings looks for it.
  const DbSettings settings{.totalCoin = static_cast<double>(levelDesign.initialCoin),
                            .totalDiamond = levelDesign.initialDiamond,
                            .totalPalPoint = levelDesign.initialPalPoint,
                            .totalFridgeSlot = levelDesign.initialFridgeCap,
                            .isFirstTimeRun = true};
  return inserter("settingsTable", {{"id", 1}, {"settings", encodeSettings(settings)}});
}

std::vector<Statement> firstSeeds(const DataTables& tables, const LevelDesign& levelDesign) {
  std::vector<Statement> seeds = contentMapping(tables, levelDesign);
  // These updates come after the content rows, as an UPDATE on a row that is not there yet changes
  // nothing. They belong to step 0 alone: repeated at each opening, they would put the starting
  // decorations back in use against the player's choice.
  seeds.push_back(
      {"UPDATE decorationTable SET unlocked = 1, inUse = 1 "
       "WHERE itemId IN ('decoration_111_1', 'decoration_210_1', 'decoration_311_1', 'decoration_411_1')"});
  seeds.push_back({"UPDATE senseiTable SET unlocked = 1, inUse = 1 WHERE itemId = 'sensei_1'"});
  seeds.push_back({"UPDATE senseiTable SET unlocked = 1 WHERE itemId = 'sensei_2'"});
  return seeds;
}

std::vector<Statement> dailyRewardMapping(const DataTables& tables) {
  // Shared by upgrade step 2, which fills the new table, and contentSeeds, which runs right after
  // the upgrade; the upsert lets both write the same rewards.
  std::vector<Statement> seeds;
  for (const auto& row : tables.dailyReward) {
    const DailyRewardRecord reward{.rewardId = row.id, .reward = row.reward, .value = row.value};
    seeds.push_back(inserter("dailyRewardTable", storedColumns(reward, part::kContent), OnConflict::Update));
  }
  return seeds;
}

std::vector<Statement> contentSeeds(const DataTables& tables, const LevelDesign& levelDesign) {
  std::vector<Statement> seeds = contentMapping(tables, levelDesign);
  for (Statement& reward : dailyRewardMapping(tables)) seeds.push_back(std::move(reward));
  return seeds;
}

}  // namespace game
