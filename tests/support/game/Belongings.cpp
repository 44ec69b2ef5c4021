/*
 * Changes what the player of a running game owns, through the database and the game's own
 * functions, so each helper needs a launched rig.
 */
#include "support/game/Belongings.h"

#include "game/db/Journal.h"
#include "game/db/Queries.h"
#include "game/rules/GameClock.h"
#include "game/rules/ItemTrainer.h"
#include "game/ui/Ui.h"

namespace game {

void setBalance(GameRig& rig, Currency currency, double amount) {
  // Books the difference: from 100 to 30 it earns -70.
  earn(rig.db(), currency, amount - balanceOf(rig.db(), currency));
  rig.game().ui.frameGroup.refreshResources();
}

ItemRecord startLearning(GameRig& rig, std::string_view dishId) {
  rig.db().run("UPDATE itemTable SET unlocked = 1, learned = 0, completionTime = ? + waitingTime WHERE itemId = ?",
               rig.game().clock.getTime(), dishId);
  ItemRecord dish = getItem(rig.db(), dishId).value();
  registerNewSushi(rig.db(), dish);
  rig.game().itemTrainer.trainItem(dish);
  return dish;
}

void fillFridge(GameRig& rig, int kinds) {
  DbManager& db = rig.db();
  // Each pass has to add one kind, so the query picks a dish whose ingredient has no stock.
  // Starting from an empty fridge, the first stocks added are 5, 8 and 11. When no such dish is
  // left, `dish.value()` throws.
  for (int held = static_cast<int>(getAllIngredients(db).size()); held < kinds; ++held) {
    const auto dish = db.first<ItemRecord>(
        "SELECT * FROM dishes WHERE ingredientId IN (SELECT itemId FROM ingredients WHERE quantity = 0)");
    db.run("UPDATE itemTable SET unlocked = 1, learned = 1 WHERE itemId = ?", dish.value().itemId);
    db.run("UPDATE itemTable SET inUse = ? WHERE itemId = ?", held < 3, dish->ingredient);
    changeStock(db, dish->ingredient, 5 + 3 * held);
  }
}

}  // namespace game
