/*
 * Runs the shared SQL for items, decorations, regions, rewards and helpers, and turns the rows
 * into records or plain values. Item lists are read from `dishes` and `ingredients`, while stock
 * is written to `itemTable`. In `regionTable`, a NULL `location` marks a country and a number
 * marks a stage, and the country queries depend on that split. Some functions build on others, so
 * a changed filter or order in `getAllIngredients` or `getUnlockedCountries` reaches their callers
 * too.
 */
#include "game/db/Queries.h"

#include <algorithm>

#include "game/db/DbManager.h"

namespace game {

std::optional<ItemRecord> getItem(DbManager& db, std::string_view itemId) {
  return db.first<ItemRecord>("SELECT * FROM itemTable WHERE itemId = ?", itemId);
}

std::vector<ItemRecord> getLearnedAndLearningSushis(DbManager& db) {
  return db.all<ItemRecord>("SELECT * FROM dishes WHERE unlocked = 1");
}

std::vector<ItemRecord> getTrainingItems(DbManager& db) {
  return db.all<ItemRecord>("SELECT * FROM dishes WHERE unlocked = 1 AND learned = 0");
}

std::vector<ItemRecord> getAllIngredients(DbManager& db) {
  auto ingredients = db.all<ItemRecord>(
      "SELECT * FROM ingredients WHERE quantity > 0 AND itemId IN (SELECT ingredientId FROM dishes WHERE learned = 1)");
  // The stable partition keeps the table's order within both groups: A, B, C, D with B and D in
  // use becomes B, D, A, C.
  std::stable_partition(ingredients.begin(), ingredients.end(), [](const ItemRecord& item) { return item.inUse; });
  return ingredients;
}

std::vector<ItemRecord> getInUseIngredients(DbManager& db) {
  auto ingredients = getAllIngredients(db);
  std::erase_if(ingredients, [](const ItemRecord& ingredient) { return !ingredient.inUse; });
  return ingredients;
}

int getInUseIngredientCount(DbManager& db) {
  return db.value<int>("SELECT COUNT(*) FROM ingredients WHERE inUse = 1 AND quantity > 0");
}

void addIngredient(DbManager& db, std::string_view itemId, int count) {
  // The sum is made inside the statement, so no stock has to be read first. An id without a row
  // changes nothing.
  db.run("UPDATE itemTable SET quantity = quantity + ? WHERE itemId = ?", count, itemId);
}

std::optional<DecorationRecord> getDecoration(DbManager& db, std::string_view itemId) {
  return db.first<DecorationRecord>("SELECT * FROM decorationTable WHERE itemId = ?", itemId);
}

std::optional<SenseiRecord> getInUseSensei(DbManager& db) {
  return db.first<SenseiRecord>("SELECT * FROM senseiTable WHERE inUse = 1");
}

std::optional<RegionRecord> getRegion(DbManager& db, std::string_view regionId) {
  return db.first<RegionRecord>("SELECT * FROM regionTable WHERE regionId = ?", regionId);
}

std::optional<RegionRecord> getCountry(DbManager& db, std::string_view refName) {
  // When several rows share the name, the descending rowid picks the one with the highest.
  return db.first<RegionRecord>("SELECT * FROM regionTable WHERE location IS NULL AND refName = ? ORDER BY rowid DESC",
                                refName);
}

// The update reaches every country row of that name, so whichever row `getCountry` then picks
// already shows `beatBoss` set. An unknown name updates nothing and gives no record.
std::optional<RegionRecord> unlockCountry(DbManager& db, std::string_view refName) {
  db.run("UPDATE regionTable SET beatBoss = 1 WHERE location IS NULL AND refName = ?", refName);
  return getCountry(db, refName);
}

std::vector<int> getUnlockedCountries(DbManager& db) {
  auto countries =
      db.all<int>("SELECT country FROM regionTable WHERE location IS NULL AND beatBoss = 1 AND country != 1");
  // The query leaves out country 1 and it is put in front here, so it appears exactly once,
  // whatever its own row says.
  countries.insert(countries.begin(), 1);
  return countries;
}

bool isCountryUnlocked(DbManager& db, int country) {
  return std::ranges::count(getUnlockedCountries(db), country) > 0;
}

bool isCountryCompleted(DbManager& db, int country) {
  // `location > 0` drops both the country's own row, where it is NULL, and stage 0. The query
  // finds a row only while a boss is unbeaten, so a country with no stages counts as completed.
  return !db.value<bool>("SELECT 1 FROM regionTable WHERE country = ? AND location > 0 AND beatBoss = 0", country);
}

int getDailyRewardCount(DbManager& db) {
  return db.value<int>("SELECT COUNT(*) FROM dailyRewardTable WHERE claimed = 1");
}

std::vector<std::string> getLast24HoursHelpers(DbManager& db, GameTime time) {
  // The caller sets the window through `time`; a helper used exactly at that moment is left out.
  return db.all<std::string>("SELECT helperId FROM helperTable WHERE useTime > ?", time);
}

void setHelperUsed(DbManager& db, std::string_view facebookId, GameTime now) {
  db.run("REPLACE INTO helperTable (helperId, useTime) VALUES (?, ?)", facebookId, now);
}

}  // namespace game
