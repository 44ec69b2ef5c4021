/*
 * Prepares a test's restaurant by writing straight to the rig's database. decorate works in two
 * passes, grades first and mascots second; fillTable clears the table and hands out dishes until
 * the containers and then the helper are full.
 */
#include "support/game/Restaurant.h"

#include "game/db/Queries.h"
#include "support/game/Player.h"

namespace game {

void decorate(GameRig& rig, int country, int grade) {
  DbManager& db = rig.db();
  // Each row's inUse becomes the outcome of comparing its grade with the best one allowed in its
  // group. With grades 1, 2, 3 and 5 and a wanted grade of 4, the row of grade 3 gets 1 and the
  // others 0.
  db.run(
      "UPDATE decorationTable AS this SET unlocked = 1, inUse = grade = (SELECT max(grade) FROM decorationTable "
      "WHERE groupId = this.groupId AND grade <= ?) WHERE location = ?",
      grade, country);
  const auto mascots =
      db.all<std::string>("SELECT itemId FROM decorationTable WHERE location = ? AND decoType = 'mascot'", country);
  // This must follow the first update, which also set the mascots by grade. With grade 4 and three
  // mascots, 4 % 3 = 1 picks the second. The country needs at least one mascot, since their count
  // is the divisor.
  db.run("UPDATE decorationTable SET inUse = itemId = ? WHERE location = ? AND decoType = 'mascot'",
         mascots.at(grade % mascots.size()), country);
}

HelperRecord fillTable(GameRig& rig) {
  constexpr int kHelperDishes = 3;
  rig.db().run("UPDATE itemTable SET learned = 0, inUse = 0");
  HelperRecord helper{.fakeHelper = true};
  for (const auto& dish : rig.db().all<ItemRecord>("SELECT * FROM dishes WHERE type = 'nigiri'")) {
    // An ingredient that already has a container is passed over, so a second nigiri of the same
    // fish takes neither a container nor a place with the helper.
    if (!dish.useInJapan || getItem(rig.db(), dish.ingredient).value().inUse) continue;
    // The count is read anew for each dish, and the helper gets dishes only once it has reached
    // the limit.
    if (getInUseIngredientCount(rig.db()) < kMaxIngredientsInUse) {
      putOnMenu(rig, dish.itemId, 500);
    } else if (helper.learnedSushi.size() < kHelperDishes) {
      helper.learnedSushi.push_back({.objectId = dish.parseId,
                                     .type = "nigiri",
                                     .imgName = dish.imgName,
                                     .ingredient = dish.ingredient,
                                     .price = 1000,
                                     .maxLevel = dish.maxLevel});
    }
  }
  return helper;
}

}  // namespace game
