#pragma once

// The rows that a saved game takes from the data tables: all of them when it is new, and at every start what a later
// build has added or changed.

#include <vector>

#include "sqlite/Database.h"

namespace game {

struct DataTables;
struct LevelDesign;

sqlite::Statement settingsSeed(const LevelDesign& levelDesign);

/// The senseis, advertisement items, ingredients and decorations, with the starting ones in use.
std::vector<sqlite::Statement> firstSeeds(const DataTables& tables, const LevelDesign& levelDesign);

std::vector<sqlite::Statement> dailyRewardMapping(const DataTables& tables);

/// Brings a saved game of the current schema up to the build's content: the rows that are new are added, and the others
/// take the content's fields and keep the player's (stock, in use, unlocked, claims, experience). Rows that the content
/// no longer has stay.
std::vector<sqlite::Statement> contentSeeds(const DataTables& tables, const LevelDesign& levelDesign);

}  // namespace game
