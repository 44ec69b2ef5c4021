#pragma once

// What a day is set up from, and its two writes that are no balance. Lists come in the order of their table.

#include <span>
#include <vector>

#include "game/db/Records.h"

namespace game {

class DbManager;

/// The decorations that are bought and in use in a country.
std::vector<DecorationRecord> getAllDecorations(DbManager& db, int country);
std::optional<DecorationRecord> getInUseMascot(DbManager& db, int country);

/// In seconds, and as a share of the price.
int getDecoOperationTime(DbManager& db, int country);
double getDecoPriceIncrease(DbManager& db, int country);

/// For each of the ingredients, the learned dishes that are made of it.
std::vector<ItemRecord> getOrderSelection(DbManager& db, std::span<const ItemRecord> ingredients);

/// The dishes of that list, learned or not.
std::vector<ItemRecord> getTutOrderSelection(DbManager& db, const std::vector<std::string>& tutUseSushi);

/// The ingredients of a helper's or the tutorial's dishes, each once, with ten portions whatever the stock.
std::vector<ItemRecord> getLentIngredients(DbManager& db, const std::vector<ItemRecord>& dishes);

std::optional<RegionRecord> getTutLocation(DbManager& db);

void increaseContinueCount(DbManager& db);

/// Uses up a day of every advertisement that the player has.
void useAds(DbManager& db);

}  // namespace game
