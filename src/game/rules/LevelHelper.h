#pragma once

#include "game/db/DbSettings.h"

namespace game {

class DbManager;

/// The experience at which the level ends and the next begins.
Xp getLevelRequiredXp(int level);

int getLevelByXp(Xp xp);
int getPlayerLevel(const DbManager& db);

/// How far the player has come through a level, as the experience bar shows it.
struct LevelProgress {
  int level = 1;
  Xp gained = 0;
  Xp span = 0;
};

LevelProgress getLevelProgress(Xp xp);

}  // namespace game
