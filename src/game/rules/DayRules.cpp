/*
 * Computes bills, scores, combo waits and boss orders from the values passed in, and keeps no
 * state. StageNumber::of parses a region id into the country and stage that the customer and boss
 * functions work with. Bills are worked out as doubles and rounded up, whereas xpFor rounds to the
 * nearest whole number.
 */
#include "game/rules/DayRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace game {
namespace {

/// 700 times 1.05 is 735 and a last binary digit, which must not be rounded up.
constexpr double kSlack = 1e-9;

constexpr int kTipPercentPerStep = 5;
constexpr int kStagesPerCountry = 20;
constexpr int kStagesPerWeek = 5;
constexpr int kFewestBossOrders = 4;

int roundUp(double amount) {
  return static_cast<int>(std::ceil(amount - kSlack));
}

int packFactor(const PriceFactors& factors) {
  return factors.isSushiPackActivated ? 2 : 1;
}

/// Reads the number behind the next underscore, and drops the text before it.
int takeNumber(std::string_view& text) {
  const auto mark = text.find('_');
  // For "region_2_10" the first call leaves "2_10" and reads 2, the second leaves "10" and reads
  // 10. Without an underscore or a digit behind it the number is 0.
  text = mark == std::string_view::npos ? "" : text.substr(mark + 1);
  int number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

}  // namespace

StageNumber StageNumber::of(std::string_view regionId) {
  // Braced initialisers run from left to right, on which the two calls rely, as each shortens the
  // same text.
  return {.country = takeNumber(regionId), .stage = takeNumber(regionId)};
}

Payment paymentFor(double totalPrice, int satisfactionLevel, const PriceFactors& factors) {
  // The pack doubles the bill after rounding: 101 at a factor of 1.05 gives 106.05, then 107, then
  // 214.
  const int pay = roundUp(totalPrice * factors.extraSushiPrice * factors.moreMoney) * packFactor(factors);
  // For a bill of 214 and satisfaction 3 the tip is 10 %, 21.4, rounded up to 22.
  return {pay, roundUp(std::max(satisfactionLevel - 1, 0) * kTipPercentPerStep * pay / 100.0)};
}

int xpFor(double servingPrice, int combo, int ownIngredients, const PriceFactors& factors) {
  const double xp = ownIngredients * combo * servingPrice * factors.extraSushiPrice / 10 * packFactor(factors);
  return static_cast<int>(std::floor(xp + 0.5 + kSlack));
}

engine::Millis coolDownFor(int combo) {
  // Combo 10 leaves 8 s; from combo 35 on the lower limit of 3 s holds.
  return std::max(10000ms - 200ms * combo, 3000ms);
}

int operationTimeFor(int defaultTime, double moreTime, int decoOperationTime) {
  return roundUp(defaultTime * moreTime) + decoOperationTime;
}

int getMaxCustomer(StageNumber number) {
  constexpr int kFirstStages[] = {1, 2, 3, 3, 3, 4, 4};
  constexpr int kFullHouse = 5;
  // The stage itself is the index, so in country 1 stage 6 seats 4 and stage 7 already the full 5.
  const bool isEarly = number.country == 1 && number.stage >= 0 && number.stage < std::ssize(kFirstStages);
  return isEarly ? kFirstStages[number.stage] : kFullHouse;
}

BossType bossTypeOf(StageNumber number) {
  // Stage 0, which an id without numbers yields, would otherwise pass as a multiple of five.
  return number.stage > 0 && number.stage % kStagesPerWeek == 0 ? BossType::Weekly : BossType::Normal;
}

int bossOrderQuantityOf(StageNumber number, BossType type) {
  // Stage 10 of country 2 gives 10 + 20 + 4 = 34 orders, and a special boss 68.
  const int orders = number.stage + (number.country - 1) * kStagesPerCountry + kFewestBossOrders;
  return type == BossType::Special ? 2 * orders : orders;
}

bool hasSpecialBoss(StageNumber number) {
  return number.country > 1 || number.stage > kStagesPerWeek;
}

int specialBossChance(bool isSushiPackActivated) {
  return isSushiPackActivated ? 60 : 30;
}

}  // namespace game
