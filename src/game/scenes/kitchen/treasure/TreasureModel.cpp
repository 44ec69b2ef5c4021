/*
 * Sorts the stored stages under the treasures they carry, country by country, and works out the
 * share of medals won on each treasure's stages.
 */
#include "game/scenes/kitchen/treasure/TreasureModel.h"

#include "game/datatables/DataTables.h"
#include "game/db/DbManager.h"
#include "game/rules/Format.h"

namespace game {
namespace {

constexpr double kGold = 3;

std::vector<TreasureGroup> getGroups(DbManager& db, const DataTables& tables, int country) {
  std::vector<TreasureGroup> groups;
  // Ids must run from 1 without a gap, since the first that the tables lack or that no stage
  // carries ends the list.
  for (int treasureId = 1; const Treasure* treasure = tables.findTreasure(country, treasureId); ++treasureId) {
    auto stages = db.all<RegionRecord>("SELECT * FROM regionTable WHERE country = ? AND treasureId = ? ORDER BY rowid",
                                       country, treasureId);
    if (stages.empty()) break;
    groups.push_back({*treasure, std::move(stages)});
  }
  return groups;
}

}  // namespace

double TreasureGroup::completion() const {
  int held = 0;
  for (const auto& stage : stages) held += stage.isTreasureCollected;
  // With 4 stages holding 5 medals, 500 / 12 gives 41.67. `getGroups` makes no group without
  // stages, so its groups never divide by zero.
  return roundTo(held * 100 / (kGold * static_cast<double>(stages.size())), 2);
}

std::vector<CountryMedals> getTreasures(DbManager& db, const DataTables& tables) {
  std::vector<CountryMedals> countries;
  for (const auto& row : db.all<RegionRecord>("SELECT * FROM regionTable WHERE location IS NULL ORDER BY country")) {
    countries.push_back({row.refName, getGroups(db, tables, row.country)});
  }
  return countries;
}

}  // namespace game
