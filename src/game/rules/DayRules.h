#pragma once

// The arithmetic of a play day: bills, scores, combos and bosses.

#include <string_view>

#include "engine/base/Clock.h"

namespace game {

enum class BossType { Normal, Weekly, Special };

/// Where a stage lies, as its `regionId` spells it: "region_2_10" is stage 10 of country 2.
struct StageNumber {
  int country = 0;
  int stage = 0;

  static StageNumber of(std::string_view regionId);
};

/// What the day's prices are raised by.
struct PriceFactors {
  /// From decorations and the coin booster. Counts for bills and for the score.
  double extraSushiPrice = 1;
  /// From medals. Counts for bills only.
  double moreMoney = 1;
  /// The premium pack doubles both.
  bool isSushiPackActivated = false;
};

struct Payment {
  int pay = 0;
  int tip = 0;

  int coins() const { return pay + tip; }
  bool operator==(const Payment&) const = default;
};

/// Each step of satisfaction above one adds 5 % to the bill as a tip.
Payment paymentFor(double totalPrice, int satisfactionLevel, const PriceFactors& factors);

/// The score for a dish that is the `combo`th in a row, at a table with that many of the player's own ingredients.
int xpFor(double servingPrice, int combo, int ownIngredients, const PriceFactors& factors);

/// How long a combo of that length waits for its next dish.
engine::Millis coolDownFor(int combo);

/// A day's seconds, lengthened by medals and then by decorations.
int operationTimeFor(int defaultTime, double moreTime, int decoOperationTime);

/// The most customers seated at once. The first stages ease a new player in.
int getMaxCustomer(StageNumber number);

/// The boss who ends the stage's day.
BossType bossTypeOf(StageNumber number);
int bossOrderQuantityOf(StageNumber number, BossType type);

/// Whether the special boss ever follows this stage's own, and with what chance in percent.
bool hasSpecialBoss(StageNumber number);
int specialBossChance(bool isSushiPackActivated);

}  // namespace game
