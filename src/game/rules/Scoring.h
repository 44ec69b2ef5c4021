#pragma once

namespace game {

/// One star for reaching the target, two from 1.33 times and three from 1.66 times the target.
int calculateTotalStars(double score, double target);

/// A dish's price at its level, rounded up: the base price at level 1, just under half as much again at `maxLevel`.
int getServingPrice(double price, int level, int maxLevel);

/// The coins that it takes to raise a dish from its level to the next.
double getLevelUpCost(double price, int ranking, int level);

}  // namespace game
