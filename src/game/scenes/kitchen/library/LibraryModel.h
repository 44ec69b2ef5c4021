#pragma once

#include <vector>

#include "game/db/Records.h"

namespace game {

class DbManager;

/// The dishes in play, each with the `refName`, `desc` and `storeImg` of its ingredient.
std::vector<ItemRecord> getAllSushis(DbManager& db);

}  // namespace game
