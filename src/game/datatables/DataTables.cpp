#include "game/datatables/DataTables.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "game/datatables/RowsJson.h"
#include "game/datatables/TutorialPlan.h"

namespace game {
namespace {

void require(bool holds, const std::string& complaint) {
  if (!holds) throw std::runtime_error(complaint);
}

/// Reads one table, in which no two rows may share the value of any of the `uniqueFields`.
template <typename Table>
void read(const std::filesystem::path& file, Table& table, std::initializer_list<const char*> uniqueFields = {}) try {
  std::ifstream stream(file);
  require(stream.is_open(), "cannot be opened");
  const auto json = nlohmann::json::parse(stream);
  json.get_to(table);
  require(!table.empty(), "is empty");
  for (const char* field : uniqueFields) {
    std::set<nlohmann::json> seen;
    for (const auto& row : json) require(seen.insert(row.at(field)).second, row.at(field).dump() + " stands twice");
  }
} catch (const std::exception& error) {
  throw std::runtime_error(file.string() + ": " + error.what());
}

/// What one table says of another.
void checkReferences(const DataTables& tables, const std::filesystem::path& folder) {
  const auto in = [&](const char* file) { return (folder / file).string() + ": "; };
  require(tables.treasure.size() == tables.region.size(), in("treasure.json") + "needs one entry for each country");
  for (const auto& group : tables.decoration) {
    require(group.location >= 1 && group.location <= std::ssize(tables.region),
            in("decoration.json") + "group " + std::to_string(group.groupId) + " lies in no country");
  }
  for (const auto& day : tables.dailyReward) {
    const bool known = day.reward == "coin" || day.reward == "diamond" ||
                       std::ranges::count(tables.ingredient, day.reward, &IngredientRow::itemId) > 0 ||
                       std::ranges::count(tables.advertisment, day.reward, &AdvertismentRow::name) > 0;
    require(known, in("dailyReward.json") + "there is no such reward as \"" + day.reward + '"');
  }
}

}  // namespace

DataTables DataTables::load(const std::filesystem::path& contentFolder) {
  const auto folder = contentFolder / "tables";
  DataTables tables;
  read(folder / "advertisment.json", tables.advertisment, {"itemId"});
  read(folder / "boss.json", tables.boss);
  read(folder / "continueDiamondCount.json", tables.continueDiamondCount);
  read(folder / "dailyReward.json", tables.dailyReward, {"id"});
  read(folder / "decoration.json", tables.decoration, {"groupId"});
  read(folder / "inGameBooster.json", tables.inGameBooster, {"itemId"});
  read(folder / "ingredient.json", tables.ingredient, {"itemId", "refName"});
  read(folder / "inviteReward.json", tables.inviteReward, {"inviteId"});
  read(folder / "region.json", tables.region, {"regionId"});
  read(folder / "sensei.json", tables.sensei, {"itemId"});
  read(folder / "treasure.json", tables.treasure);
  read(folder / "tutUseSushi.json", tables.tutUseSushi);
  // The guided orders take the dishes by their place in this order.
  std::ranges::sort(tables.tutUseSushi);
  checkReferences(tables, folder);
  return tables;
}

const Treasure* DataTables::findTreasure(int country, int treasureId) const {
  if (country < 1 || country > std::ssize(treasure)) return nullptr;
  const auto& treasures = treasure[country - 1].treasures;
  return treasureId >= 1 && treasureId <= std::ssize(treasures) ? &treasures[treasureId - 1] : nullptr;
}

}  // namespace game
