#include "game/rules/Scoring.h"

#include <algorithm>
#include <cmath>

namespace game {

int calculateTotalStars(double score, double target) {
  // In percent, since 1.33 and 1.66 have no exact binary form and a score right on the line would miss it.
  constexpr int kPercentForStar[] = {100, 133, 166};
  return static_cast<int>(
      std::ranges::count_if(kPercentForStar, [&](int percent) { return score * 100 >= target * percent; }));
}

int getServingPrice(double price, int level, int maxLevel) {
  // Keeps a price that is a whole number but for its last binary digit from being rounded up.
  constexpr double kSlack = 1e-9;
  return static_cast<int>(std::ceil(price * (1 + (level - 1.0) / std::max(maxLevel, 1) / 2) - kSlack));
}

double getLevelUpCost(double price, int ranking, int level) {
  const int levelsSummed = level * (level + 1) / 2;
  return std::round(price * ranking * 10 * (1 + levelsSummed));
}

}  // namespace game
