#include "game/rules/LevelHelper.h"

#include "game/db/DbManager.h"

namespace game {

Xp getLevelRequiredXp(int level) {
  constexpr Xp kFirstLevelXp = 7000;
  return kFirstLevelXp * level * level * level;
}

int getLevelByXp(Xp xp) {
  // Counted, because a floating-point cube root falls just short at most of the boundaries.
  int level = 1;
  while (getLevelRequiredXp(level) <= xp) ++level;
  return level;
}

int getPlayerLevel(const DbManager& db) {
  return getLevelByXp(db.getUserXp());
}

LevelProgress getLevelProgress(Xp xp) {
  const int level = getLevelByXp(xp);
  const Xp start = getLevelRequiredXp(level - 1);
  return {.level = level, .gained = xp - start, .span = getLevelRequiredXp(level) - start};
}

}  // namespace game
