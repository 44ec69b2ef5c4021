#pragma once

#include "game/db/Records.h"

namespace game {

class DbManager;

/// The backend hears of it with the next change set's list of ingredients.
void setInUse(DbManager& db, std::string_view itemId, bool inUse);

/// What the ingredient's whole stock sells for: each piece brings half the prices of the drawn dishes made with it.
double getIngredientPrice(DbManager& db, const ItemRecord& ingredient);

}  // namespace game
