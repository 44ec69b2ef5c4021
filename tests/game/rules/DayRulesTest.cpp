/*
 * Holds the payment, time, score and stage rules to worked examples, calling plain functions with
 * numbers and no database or clock.
 */
#include <gtest/gtest.h>

#include "game/rules/DayRules.h"

namespace game {
namespace {

TEST(DayRules, BillsAndTipsAreRoundedUpButNotForALastBinaryDigit) {
  // 700 * 1.05 must give 735 even if its binary form lands a hair above, while a tip of 73.5 does
  // go up to 74. The second argument sets the tip: 3 gives a tenth of the bill, 2 a twentieth, 1
  // and 0 nothing.
  EXPECT_EQ(paymentFor(700, 3, {.extraSushiPrice = 1.05}), (Payment{735, 74}));
  EXPECT_EQ(paymentFor(100, 2, {.extraSushiPrice = 1.1}), (Payment{110, 6}));
  EXPECT_EQ(paymentFor(85, 1, {.moreMoney = 1.01}), (Payment{86, 0}));
  EXPECT_EQ(paymentFor(85, 0, {}), (Payment{85, 0}));
  EXPECT_EQ(paymentFor(700, 3, {.isSushiPackActivated = true}), (Payment{1400, 140}));
  EXPECT_EQ(operationTimeFor(60, 1.02, 15), 77);
  EXPECT_EQ(operationTimeFor(60, 1.1, 0), 66);
}

TEST(DayRules, ACombosScoreGrowsAndItsPatienceShrinks) {
  // A tenth of 100, times 3, times 4, is 120: moreMoney leaves the score alone and the sushi pack
  // doubles it.
  EXPECT_EQ(xpFor(100, 3, 4, {.moreMoney = 2}), 120);
  EXPECT_EQ(xpFor(100, 3, 4, {.isSushiPackActivated = true}), 240);
  EXPECT_EQ(xpFor(105, 1, 1, {}), 11);
  EXPECT_EQ(xpFor(105, 9, 0, {}), 0);
  EXPECT_EQ(coolDownFor(1), 9800ms);
  // 10000 ms less 34 * 200 is 3200; at 50 the floor of 3000 holds.
  EXPECT_EQ(coolDownFor(34), 3200ms);
  EXPECT_EQ(coolDownFor(50), 3000ms);
}

TEST(DayRules, AStagesNumbersSetItsSeatsAndItsBosses) {
  const struct {
    const char* regionId;
    int seats;
    BossType boss;
    int orders;
    bool hasSpecial;
  } stages[] = {{"region_1_0", 1, BossType::Normal, 4, false}, {"region_1_1", 2, BossType::Normal, 5, false},
                {"region_1_5", 4, BossType::Weekly, 9, false}, {"region_1_6", 4, BossType::Normal, 10, true},
                {"region_1_7", 5, BossType::Normal, 11, true}, {"region_3_2", 5, BossType::Normal, 46, true},
                {"region_2_10", 5, BossType::Weekly, 34, true}};
  for (const auto& stage : stages) {
    SCOPED_TRACE(stage.regionId);
    const auto number = StageNumber::of(stage.regionId);
    EXPECT_EQ(getMaxCustomer(number), stage.seats);
    EXPECT_EQ(bossTypeOf(number), stage.boss);
    // Orders are 4 plus the stage plus 20 for each region after the first: region_3_2 gives 4 + 2
    // + 40 = 46.
    EXPECT_EQ(bossOrderQuantityOf(number, stage.boss), stage.orders);
    EXPECT_EQ(bossOrderQuantityOf(number, BossType::Special), 2 * stage.orders);
    EXPECT_EQ(hasSpecialBoss(number), stage.hasSpecial);
  }
}

}  // namespace
}  // namespace game
