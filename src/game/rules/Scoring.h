#pragma once

namespace game {

/// One star for reaching the target, two from 1.33 times and three from 1.66 times the target.
int calculateTotalStars(double score, double target);

/// A dish's price at its level, rounded up: the base price at level 1, just under half as much again at `maxLevel`.
int getServingPrice(double price, int level, int maxLevel);

}  // namespace game
