#include "support/game/Belongings.h"

#include "game/db/Journal.h"
#include "game/db/Queries.h"
#include "game/rules/GameClock.h"
#include "game/rules/ItemTrainer.h"
#include "game/ui/Ui.h"

namespace game {

void setBalance(GameRig& rig, Currency currency, double amount) {
  earn(rig.db(), currency, amount - balanceOf(rig.db(), currency));
  rig.game().ui.frameGroup.refreshResources();
}

ItemRecord startLearning(GameRig& rig, std::string_view dishId) {
  rig.db().run("UPDATE itemTable SET unlocked = 1, learned = 0, completionTime = ? + waitingTime WHERE itemId = ?",
               rig.game().clock.getTime(), dishId);
  const ItemRecord dish = getItem(rig.db(), dishId).value();
  registerNewSushi(rig.db(), dish);
  rig.game().itemTrainer.trainItem(dish);
  return dish;
}

}  // namespace game
