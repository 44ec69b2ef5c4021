#pragma once

// The rows that a new saved game starts with, made from the data tables.

#include <vector>

#include "sqlite/Database.h"

namespace game {

struct DataTables;
struct LevelDesign;

sqlite::Statement settingsSeed(const LevelDesign& levelDesign);

/// The senseis, advertisement items, ingredients and decorations, with the starting ones in use.
std::vector<sqlite::Statement> firstSeeds(const DataTables& tables, const LevelDesign& levelDesign);

std::vector<sqlite::Statement> dailyRewardMapping(const DataTables& tables);

}  // namespace game
