#pragma once

#include <filesystem>

#include "game/db/DbSettings.h"
#include "sqlite/Database.h"

namespace game {

struct DataTables;
struct LevelDesign;

/// Opens a saved game, creating, seeding and upgrading it as needed. A file that is damaged, is newer than the game or
/// cannot be upgraded is left as it was, and DatabaseError is thrown.
sqlite::Database openSavedGame(const std::filesystem::path& file, const DataTables& tables,
                               const LevelDesign& levelDesign);

/// Reads the stored settings record. Throws DatabaseError when there is none that can be read.
DbSettings getDbSettings(sqlite::Database& db);

}  // namespace game
