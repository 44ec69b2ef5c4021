#pragma once

// The queries that several parts of the game share. Lists come in the order of their table.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/db/Records.h"

namespace game {

class DbManager;

/// The most ingredients that can be in use at once: the containers that fit on the sushi table.
inline constexpr int kMaxIngredientsInUse = 12;

std::optional<ItemRecord> getItem(DbManager& db, std::string_view itemId);

/// The dishes that have been drawn.
std::vector<ItemRecord> getLearnedAndLearningSushis(DbManager& db);

/// The dishes that have been drawn and are still being learned.
std::vector<ItemRecord> getTrainingItems(DbManager& db);

/// The fridge's contents: the ingredients in stock that a learned dish needs, those in use first.
std::vector<ItemRecord> getAllIngredients(DbManager& db);

/// The ingredients in use and in stock that a learned dish needs.
std::vector<ItemRecord> getInUseIngredients(DbManager& db);

/// Counts the ingredients in use and in stock, whether a learned dish needs them or not.
int getInUseIngredientCount(DbManager& db);

/// Changes the stock on this device only; `changeStock` also tells the backend.
void addIngredient(DbManager& db, std::string_view itemId, int count);

std::optional<DecorationRecord> getDecoration(DbManager& db, std::string_view itemId);

std::optional<SenseiRecord> getInUseSensei(DbManager& db);

std::optional<RegionRecord> getRegion(DbManager& db, std::string_view regionId);

/// The country of that name.
std::optional<RegionRecord> getCountry(DbManager& db, std::string_view refName);

/// Unlocks the country of that name and gives its row. The caller journals it, with `registerCountryUnlock`.
std::optional<RegionRecord> unlockCountry(DbManager& db, std::string_view refName);

/// Country 1, which is always open, and then the countries unlocked.
std::vector<int> getUnlockedCountries(DbManager& db);
bool isCountryUnlocked(DbManager& db, int country);

/// True when no stage of the country has its boss still to be beaten; the tutorial stage does not count.
bool isCountryCompleted(DbManager& db, int country);

int getDailyRewardCount(DbManager& db);

/// The helpers' `facebookId`s last borrowed after `time`.
std::vector<std::string> getLast24HoursHelpers(DbManager& db, GameTime time);
void setHelperUsed(DbManager& db, std::string_view facebookId, GameTime now);

}  // namespace game
