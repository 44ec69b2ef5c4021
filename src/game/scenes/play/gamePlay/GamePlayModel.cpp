/*
 * Reads from the database what a day needs: decorations with their bonuses, dishes that can be
 * ordered, and ingredients on loan. It also holds two small writes, for continues and
 * advertisements.
 */
#include "game/scenes/play/gamePlay/GamePlayModel.h"

#include <algorithm>

#include "game/db/DbManager.h"
#include "game/db/Queries.h"

namespace game {
namespace {

constexpr int kLentPortions = 10;

// Only decorations that are unlocked, in use and placed in this country count, and without any the
// sum is 0.
int sumOfEffects(DbManager& db, int country, DecoField field) {
  int sum = 0;
  for (const auto& decoration : getAllDecorations(db, country))
    sum += decoration.field == field ? decoration.effect : 0;
  return sum;
}

}  // namespace

std::vector<DecorationRecord> getAllDecorations(DbManager& db, int country) {
  return db.all<DecorationRecord>(
      "SELECT * FROM decorationTable WHERE location = ? AND unlocked = 1 AND inUse = 1 ORDER BY rowid", country);
}

std::optional<DecorationRecord> getInUseMascot(DbManager& db, int country) {
  return db.first<DecorationRecord>(
      "SELECT * FROM decorationTable WHERE decoType = 'mascot' AND inUse = 1 AND location = ? ORDER BY rowid", country);
}

int getDecoOperationTime(DbManager& db, int country) {
  return sumOfEffects(db, country, DecoField::Time);
}

// Effects are whole percents: 5 and 10 give 0.15. Dividing by 100.0 keeps the fraction that an
// integer division would drop.
double getDecoPriceIncrease(DbManager& db, int country) {
  return sumOfEffects(db, country, DecoField::Price) / 100.0;
}

std::vector<ItemRecord> getOrderSelection(DbManager& db, std::span<const ItemRecord> ingredients) {
  const auto learned = db.all<ItemRecord>("SELECT * FROM dishes WHERE learned = 1");
  std::vector<ItemRecord> dishes;
  // The result follows the order of the ingredients given, with each one's dishes together. An
  // ingredient listed twice brings its dishes twice, and one without a learned dish brings none.
  for (const ItemRecord& ingredient : ingredients) {
    std::ranges::copy_if(learned, std::back_inserter(dishes),
                         [&](const ItemRecord& dish) { return dish.ingredient == ingredient.itemId; });
  }
  return dishes;
}

std::vector<ItemRecord> getTutOrderSelection(DbManager& db, const std::vector<std::string>& tutUseSushi) {
  std::vector<ItemRecord> dishes;
  for (const std::string& itemId : tutUseSushi) {
    // An id that finds no item is skipped, so the result can be shorter than the list.
    if (auto dish = getItem(db, itemId)) dishes.push_back(std::move(*dish));
  }
  return dishes;
}

std::vector<ItemRecord> getLentIngredients(DbManager& db, const std::vector<ItemRecord>& dishes) {
  auto ingredients = db.all<ItemRecord>("SELECT * FROM ingredients");
  // Filtering the table, instead of collecting from the dishes, yields an ingredient once even
  // when several dishes share it.
  std::erase_if(ingredients, [&](const auto& item) {
    return std::ranges::count(dishes, item.itemId, &ItemRecord::ingredient) == 0;
  });
  // The quantity is changed in the copies only, so the player's stock in the database stays as it
  // is.
  for (ItemRecord& ingredient : ingredients) ingredient.quantity = kLentPortions;
  return ingredients;
}

std::optional<RegionRecord> getTutLocation(DbManager& db) {
  return getRegion(db, "region_1_0");
}

void increaseContinueCount(DbManager& db) {
  // A count that was never set is taken as 0, so the first continue stores 1.
  db.set(&DbSettings::continueCount, db.dbSettings.continueCount.value_or(0) + 1);
}

void useAds(DbManager& db) {
  // The condition on the quantity keeps used-up advertisements at 0 instead of letting them go
  // negative.
  db.run("UPDATE itemTable SET quantity = quantity - 1 WHERE type = 'advertisment' AND quantity > 0");
}

}  // namespace game
