/*
 * Converts the first dishes of a helper's list into item records and gives each the level that the
 * helper has reached with it.
 */
#include "game/rules/LentDishes.h"

#include <algorithm>

#include "game/db/Mappings.h"

namespace game {

std::vector<ItemRecord> lentDishes(const HelperRecord& helper, const LevelDesign& levelDesign) {
  constexpr std::size_t kHelperDishes = 3;
  std::vector<ItemRecord> dishes;
  for (const SushiObject& sushi : helper.learnedSushi) {
    if (dishes.size() == kHelperDishes) break;
    ItemRecord& dish = dishes.emplace_back(toItemRecord(sushi, levelDesign));
    // A dish without a level entry keeps the level that the conversion gave it.
    const auto known = std::ranges::find(helper.sushiLevel, sushi.objectId, &SushiLevel::objectId);
    if (known != helper.sushiLevel.end()) dish.curLevel = known->level;
  }
  return dishes;
}

}  // namespace game
