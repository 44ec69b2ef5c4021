/*
 * Switches an ingredient's use in the database and prices its stock from the dishes made with it.
 */
#include "game/scenes/kitchen/fridge/FridgeModel.h"

#include "game/db/DbManager.h"
#include "game/db/Journal.h"
#include "game/db/Queries.h"

namespace game {

void setInUse(DbManager& db, std::string_view itemId, bool inUse) {
  const Transaction transaction(db);
  registerInUseSwitch(db);
  db.run("UPDATE itemTable SET inUse = ? WHERE itemId = ?", inUse, itemId);
}

double getIngredientPrice(DbManager& db, const ItemRecord& ingredient) {
  double dishPrices = 0;
  for (const auto& dish : getLearnedAndLearningSushis(db)) {
    if (dish.ingredient == ingredient.itemId) dishPrices += dish.price;
  }
  // Dishes at 100 and 60 make a piece worth 80, so 10 pieces bring 800; with no such dish the
  // price is 0.
  return ingredient.quantity * dishPrices * 0.5;
}

}  // namespace game
