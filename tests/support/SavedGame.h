#pragma once

#include <string>
#include <vector>

#include "game/config/LevelDesign.h"
#include "game/datatables/DataTables.h"
#include "game/db/DbManager.h"
#include "game/db/Mappings.h"
#include "game/db/Queries.h"
#include "support/TempFolder.h"

namespace game {

inline const DataTables& shippedTables() {
  static const DataTables tables = DataTables::load("assets/content");
  return tables;
}

/// Each row of the journal as "key value".
inline std::vector<std::string> journalOf(DbManager& db) {
  return db.all<std::string>("SELECT itemId || ' ' || value FROM parseCacheTable ORDER BY id");
}

/// Gives the player a learned dish.
inline void learnDish(DbManager& db, const std::string& itemId) {
  db.run("UPDATE itemTable SET unlocked = 1, learned = 1 WHERE itemId = ?", itemId);
}

/// Sets an ingredient's stock without a journal row.
inline void setStock(DbManager& db, const std::string& itemId, int quantity, bool inUse = true) {
  db.run("UPDATE itemTable SET quantity = ?, inUse = ? WHERE itemId = ?", quantity, inUse, itemId);
}

/// A new saved game in a folder of its own, with two small countries and three dishes.
struct SavedGame {
  SavedGame() {
    db.init("data.db");
    storeLevelData(db, levelData, levelDesign);
  }

  ItemRecord item(const std::string& itemId) { return getItem(db, itemId).value(); }

  /// What a new run would read from a file of the folder.
  DbManager reopened(const std::string& fileName = "data.db") {
    DbManager other(folder.path(), shippedTables(), levelDesign);
    other.init(fileName);
    return other;
  }

  LevelData levelData{
      .location = {{.regionId = "region_1", .refName = "japan", .country = 1},
                   {.regionId = "region_1_0", .refName = "japan", .parent = "region_1", .country = 1, .location = 0},
                   {.regionId = "region_1_1",
                    .refName = "japan",
                    .parent = "region_1",
                    .country = 1,
                    .location = 1,
                    .target = 500},
                   {.regionId = "region_2", .refName = "korea", .country = 2},
                   {.regionId = "region_2_1", .refName = "korea", .parent = "region_2", .country = 2, .location = 1}},
      .sushi = {{.objectId = "egg", .itemId = "nigiri_1", .type = "nigiri", .ingredient = "ingredient_3", .price = 255},
                {.objectId = "shrimp", .itemId = "nigiri_2", .type = "nigiri", .ingredient = "ingredient_12"},
                {.objectId = "crab", .itemId = "gunkan_3", .type = "gunkan", .ingredient = "ingredient_1"}}};
  TempFolder folder;
  LevelDesign levelDesign;
  DbManager db{folder.path(), shippedTables(), levelDesign};
};

}  // namespace game
