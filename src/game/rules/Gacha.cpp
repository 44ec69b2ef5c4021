/*
 * Runs a draw in two phases. Rolling only reads: it turns the stored odds into a ranking, then
 * picks a dish of that ranking and looks up its ingredient. Settling checks the balance, then
 * writes the reward and the charge in one transaction, and a new dish joins the trainer's queue at
 * the end.
 */
#include "game/rules/Gacha.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "game/config/LevelDesign.h"
#include "game/db/DbManager.h"
#include "game/db/Journal.h"
#include "game/db/Queries.h"
#include "game/rules/ItemTrainer.h"

namespace game {
namespace {

/// How often a new dish comes out while known ones could too.
constexpr int kNewDishPercent = 30;

// A free draw falls in with the normal one here and in `priceOf`, so callers must rule it out
// before they check or charge a balance.
Currency currencyOf(Draw draw) {
  return draw == Draw::Premium ? Currency::Diamond : Currency::PalPoint;
}

int priceOf(Draw draw, const LevelDesign& levelDesign) {
  return draw == Draw::Premium ? levelDesign.diamondDraw : levelDesign.palPointDraw;
}

/// A dish without an ingredient could be neither named nor made, so it never comes out.
std::vector<ItemRecord> getCandidates(DbManager& db, int ranking) {
  auto dishes = db.all<ItemRecord>(
      "SELECT * FROM dishes WHERE ranking = ? AND useInJapan = 1 AND ingredientId IN (SELECT itemId FROM ingredients)",
      ranking);
  const auto open = getUnlockedCountries(db);
  // The query knows nothing of the player's progress, so dishes from countries that are still
  // closed are dropped here.
  std::erase_if(dishes, [&](const ItemRecord& dish) { return std::ranges::count(open, dish.location) == 0; });
  return dishes;
}

void learnSushi(DbManager& db, const ItemRecord& dish) {
  db.run("UPDATE itemTable SET unlocked = 1, completionTime = ? WHERE itemId = ?", dish.completionTime, dish.itemId);
  registerNewSushi(db, dish);
}

}  // namespace

bool canAffordDraw(const DbManager& db, const LevelDesign& levelDesign, Draw draw) {
  return draw == Draw::Free || canAfford(db, currencyOf(draw), priceOf(draw, levelDesign));
}

std::vector<double> getGachaOdds(DbManager& db, Draw draw) {
  std::vector<double> sums;
  double sum = 0;
  // A row's position becomes its ranking, so the order of the rows matters.
  for (const auto& row : db.all<GachaRecord>("SELECT * FROM gachaTable WHERE currency = ? ORDER BY rowid",
                                             draw == Draw::Premium ? "1diamond" : "1palpoint")) {
    // Odds of 70, 25 and 5 become 70, 95 and 100.
    sums.push_back(sum += db.isSushiPackActivated() ? row.wasabiOdd : row.odd);
  }
  return sums;
}

std::optional<GachaResult> getGachaReward(DbManager& db, engine::Random& random, int ranking) {
  std::vector<ItemRecord> known, fresh;
  for (auto& dish : getCandidates(db, ranking)) (dish.learned && dish.unlocked ? known : fresh).push_back(dish);
  if (known.empty() && fresh.empty()) return std::nullopt;

  const bool prefersKnown = random.between(1, 100) > kNewDishPercent;
  // A roll above 30 asks for a known dish. When one list is empty the other is used, and as both
  // were not empty together, `pick` always has something to choose from.
  const bool isIngredient = fresh.empty() || (prefersKnown && !known.empty());
  const ItemRecord& dish = random.pick(isIngredient ? known : fresh);
  const auto ingredient = getItem(db, dish.ingredient);
  if (!ingredient) return std::nullopt;
  return GachaResult{dish, *ingredient, isIngredient};
}

std::optional<GachaResult> rollGachaLocally(DbManager& db, engine::Random& random, Draw draw) {
  const auto odds = getGachaOdds(db, draw);
  const int roll = random.between(1, 100);
  // The first sum that reaches the roll wins. With sums of 70, 95 and 100, a roll of 70 gives
  // ranking 1 and a roll of 71 gives ranking 2.
  const auto winner = std::ranges::find_if(odds, [roll](double sum) { return sum >= roll; });
  if (winner == odds.end()) return std::nullopt;
  return getGachaReward(db, random, static_cast<int>(winner - odds.begin()) + 1);
}

bool settleDraw(DbManager& db, ItemTrainer& trainer, const LevelDesign& levelDesign, Draw draw,
                const GachaResult& result, GameTime now) {
  if (!canAffordDraw(db, levelDesign, draw)) return false;
  ItemRecord dish = result.data;
  // Set on the copy, since the trainer queues this record and not the row that `learnSushi`
  // updates.
  dish.unlocked = true;
  dish.completionTime = now + dish.waitingTime;

  Transaction transaction(db);
  if (!result.isIngredient) learnSushi(db, dish);
  changeStock(db, dish.ingredient, result.isIngredient ? levelDesign.gachaIngQuantity : levelDesign.gachaQuantity);
  // The price is booked as negative earnings, within the same transaction as the reward.
  if (draw != Draw::Free) earn(db, currencyOf(draw), -priceOf(draw, levelDesign));
  if (!transaction.commit()) return false;

  // Queued only after the commit, or a failed save would leave a dish in training that was never
  // paid for.
  if (!result.isIngredient) trainer.trainItem(std::move(dish));
  return true;
}

}  // namespace game
