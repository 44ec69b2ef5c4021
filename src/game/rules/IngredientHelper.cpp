/*
 * Answers two questions about the stored ingredients, reading the database afresh on each call.
 */
#include "game/rules/IngredientHelper.h"

#include <algorithm>

#include "game/db/DbManager.h"
#include "game/db/Queries.h"

namespace game {

IngredientStatus getLowIngredients(DbManager& db) {
  constexpr int kLowStock = 10;
  const auto ingredients = getInUseIngredients(db);
  if (ingredients.empty()) return IngredientStatus::NoIngredient;
  // One ingredient at 10 or less is enough to count as low.
  const bool anyLow = std::ranges::any_of(ingredients, [](const auto& item) { return item.quantity <= kLowStock; });
  return anyLow ? IngredientStatus::LowIngredient : IngredientStatus::EnoughIngredient;
}

int getFridgeExcess(DbManager& db) {
  // Converted before subtracting, so that free slots come out negative: 5 kinds in 8 slots give
  // -3.
  return static_cast<int>(getAllIngredients(db).size()) - db.getTotalFridgeSlot();
}

}  // namespace game
