#pragma once

#include "game/db/DbManager.h"
#include "game/db/Records.h"

namespace game {

inline std::vector<SenseiRecord> getAllSenseis(DbManager& db) {
  return db.all<SenseiRecord>("SELECT * FROM senseiTable ORDER BY rowid");
}

/// Takes every other sensei out of use.
inline void setSenseiInUse(DbManager& db, const SenseiRecord& sensei) {
  db.run("UPDATE senseiTable SET inUse = (itemId = ?)", sensei.itemId);
}

}  // namespace game
