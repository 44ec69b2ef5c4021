/*
 * Joins each dish flagged useInJapan with the item it names as its ingredient, one lookup per
 * dish.
 */
#include "game/scenes/kitchen/library/LibraryModel.h"

#include "game/db/DbManager.h"
#include "game/db/Queries.h"

namespace game {

std::vector<ItemRecord> getAllSushis(DbManager& db) {
  std::vector<ItemRecord> dishes;
  for (auto& dish : db.all<ItemRecord>("SELECT * FROM dishes WHERE useInJapan = 1")) {
    const auto ingredient = getItem(db, dish.ingredient);
    // A dish whose ingredient isn't found is left out of the result.
    if (!ingredient) continue;
    dish.refName = ingredient->refName;
    dish.desc = ingredient->desc;
    dish.storeImg = ingredient->storeImg;
    dishes.push_back(std::move(dish));
  }
  return dishes;
}

}  // namespace game
