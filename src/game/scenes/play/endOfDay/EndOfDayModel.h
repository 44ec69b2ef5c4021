#pragma once

#include "game/scenes/play/DayResult.h"

namespace game {

class DbManager;
struct LevelDesign;

/// The level that this much more experience would lift the player to, if it lifts them at all.
std::optional<int> isUserUpLevel(const DbManager& db, double xp);

/// Saves what the day has brought, and journals it, all or nothing.
void commitDayResult(DbManager& db, const LevelDesign& levelDesign, const DayResult& result, int levelUpDiamonds);

}  // namespace game
