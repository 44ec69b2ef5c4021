#pragma once

#include <vector>

#include "game/db/Records.h"

namespace game {

struct DataTables;
class DbManager;

/// A treasure and the stages that carry it.
struct TreasureGroup {
  Treasure treasure;
  std::vector<RegionRecord> stages;

  /// The share of the best possible medals that has been won, in percent to two decimals.
  double completion() const;
};

struct CountryMedals {
  std::string refName;
  std::vector<TreasureGroup> list;
};

/// The countries by number, each with its treasures from the first up to one that no stage carries.
std::vector<CountryMedals> getTreasures(DbManager& db, const DataTables& tables);

}  // namespace game
