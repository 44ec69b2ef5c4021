#pragma once

// The capsule machine's draw: what comes out, and what that does to the saved game.

#include <vector>

#include "game/db/Ledger.h"

namespace engine {
class Random;
}

namespace game {

class ItemTrainer;
struct LevelDesign;

/// A premium draw costs diamonds and a normal one pal points. The free draw has the normal one's odds.
enum class Draw { Premium, Normal, Free };

/// What one draw yields.
struct GachaResult {
  ItemRecord data;
  ItemRecord ingredientData;

  /// The player knows the dish already, and gets only a stock of its ingredient.
  bool isIngredient = false;
};

bool canAffordDraw(const DbManager& db, const LevelDesign& levelDesign, Draw draw);

/// For each ranking from 1 on, the chance in percent of drawing it or a lower one.
std::vector<double> getGachaOdds(DbManager& db, Draw draw);

/// Picks a dish of that ranking from the open countries; nothing when they have none.
std::optional<GachaResult> getGachaReward(DbManager& db, engine::Random& random, int ranking);

/// Rolls a ranking and picks its reward, changing nothing. Odds that add up to less than 100 may yield nothing.
std::optional<GachaResult> rollGachaLocally(DbManager& db, engine::Random& random, Draw draw);

/// Grants the reward and charges for the draw; a new dish starts being learned at `now`.
/// False, with nothing changed, when the balance is short or the draw could not be saved.
[[nodiscard]] bool settleDraw(DbManager& db, ItemTrainer& trainer, const LevelDesign& levelDesign, Draw draw,
                              const GachaResult& result, GameTime now);

}  // namespace game
