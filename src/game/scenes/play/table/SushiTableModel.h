#pragma once

#include "game/db/Records.h"

namespace game {

class DbManager;

std::optional<ItemRecord> getSushiByName(DbManager& db, std::string_view imgName);

/// What throwing a dish away costs: its rice and its seaweed, and its price when it is finished.
double getSushiPrice(DbManager& db, std::string_view imgName);

}  // namespace game
