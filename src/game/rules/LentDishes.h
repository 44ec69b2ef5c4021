#pragma once

#include "game/db/BackendRecords.h"

namespace game {

struct LevelDesign;

/// The dishes that a helper brings to a day: the first three of their list, at the helper's own levels.
std::vector<ItemRecord> lentDishes(const HelperRecord& helper, const LevelDesign& levelDesign);

}  // namespace game
