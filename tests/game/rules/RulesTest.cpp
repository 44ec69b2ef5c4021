/*
 * Tests the rules that sit between the database and the screens: formatting, scoring, levels,
 * credentials, logging, the game clock, stamina, ingredient stock and dish training. The first
 * tests call functions directly. The rest share a fixture in which time moves by hand: suspend()
 * advances the two clocks alone, and play() advances them a second at a time and then fires the
 * timers. Stamina and training read the same clock and database, so a test sets up rows, lets time
 * pass and reads back events or rows.
 */
#include <gmock/gmock.h>

#include "game/config/Config.h"
#include "game/db/Ledger.h"
#include "game/rules/Credential.h"
#include "game/rules/Format.h"
#include "game/rules/GameClock.h"
#include "game/rules/IngredientHelper.h"
#include "game/rules/ItemTrainer.h"
#include "game/rules/LevelHelper.h"
#include "game/rules/Logger.h"
#include "game/rules/Scoring.h"
#include "game/rules/StaminaHelper.h"
#include "support/SavedGame.h"
#include "support/device/ScriptedDevice.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

TEST(Format, AmountsPricesAndTimes) {
  // Rounding comes before grouping and before the sign: 999.5 becomes 1,000, and -0.2 becomes 0
  // without a minus. Halves go away from zero, so -2.5 gives -3.
  const std::pair<std::string, std::string> cases[] = {
      {format_num(999), "999"},
      {format_num(999.5), "1,000"},
      {format_num(1000000), "1,000,000"},
      {format_num(-1234), "-1,234"},
      {format_num(-0.2), "0"},
      {format_num(-2.5), "-3"},
      {format_num(-1234, 0, "G$", "()"), "(G$1,234)"},
      {format_num(0.999, 2), "1.00"},
      {format_num(1234.05, 2), "1,234.05"},
      {convertCurrency(2.99, Edition::World), "$ 2.99"},
      {convertCurrency(360, Edition::Japan), "¥ 360"},
      {convertCurrency(3900, Edition::Korea), "₩ 3900"},
      {convertCurrency(30, Edition::Taiwan), "30"},
      {formatMinutes(65), "1:05"},
      {formatMinutes(3599), "59:59"},
      {formatMinutes(12000), "3:20:00"},
      {formatMinutes(-3), "0:00"},
      {formatHours(86399), "23:59:59"},
      {formatHours(3605), "01:00:05"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(Scoring, StarsAndPricesAreExactOnTheLine) {
  // The second star begins at 1.33 times the goal and the third at 1.66 times.
  for (const auto& [score, stars] : {std::pair{999, 0}, {1000, 1}, {1329, 1}, {1330, 2}, {1659, 2}, {1660, 3}}) {
    EXPECT_EQ(calculateTotalStars(score, 1000), stars) << score;
  }
  // 1300 * 1.33 is exactly 1729, a product that binary arithmetic can put slightly above the score
  // and so cost the star.
  EXPECT_EQ(calculateTotalStars(1729, 1300), 2);
  // Each level above the first adds a tenth of the base price. A fraction is rounded up, as 12.3
  // to 13, but the binary excess of 100 * 1.1 must not turn 110 into 111.
  for (const auto& [level, price] : {std::pair{1, 100}, {2, 110}, {3, 120}, {5, 140}}) {
    EXPECT_EQ(getServingPrice(100, level, 5), price);
  }
  EXPECT_EQ(getServingPrice(12.3, 1, 5), 13);
}

TEST(Level, BeginsExactlyWhereTheLastOneEnds) {
  // The XP at which a level ends is 7000 times its cube: 7000 * 64 = 448000 for level 4.
  EXPECT_EQ(getLevelRequiredXp(4), 448000);
  EXPECT_EQ(getLevelByXp(0), 1);
  for (int level = 1; level < 200; ++level) {
    EXPECT_EQ(getLevelByXp(getLevelRequiredXp(level) - 1), level);
    EXPECT_EQ(getLevelByXp(getLevelRequiredXp(level)), level + 1);
  }
  // Level 1 ends at 7000 and level 2 at 56000, so 7001 XP is 1 point into a span of 49000.
  const auto [level, gained, span] = getLevelProgress(7001);
  EXPECT_EQ(std::tie(level, gained, span), std::tuple(2, 1, 49000));
}

TEST(Credential, HasItsFormOnEachPlatform) {
  device::SystemRandom random;
  const Credential credential = generateRandomCredential(random, {});
  // The name has ten characters on both platforms; the first is a digit by default and the letter
  // i on an iPhone.
  EXPECT_THAT(credential.username, MatchesRegex("[0-9][0-9a-f]{9}"));
  EXPECT_THAT(credential.password, MatchesRegex("[0-9a-f]{32}"));
  EXPECT_NE(generateRandomCredential(random, {}).password, credential.password);
  EXPECT_THAT(generateRandomCredential(random, device::DeviceInfo::preset("iphone")).username,
              MatchesRegex("i[0-9a-f]{9}"));
}

TEST(Logger, PrintsInTheSimulatorAndReportsOnADevice) {
  using Event = device::ScriptedLogAnalytics::Event;
  for (const bool simulator : {true, false}) {
    device::ScriptedDevice phone({.isSimulator = simulator});
    const Config config({}, phone.system.info());
    Logger logger("treasure", config, phone.console, phone.logAnalytics);
    logger.info("gold");
    logger.debug("detail");
    if (simulator) {
      // The debug line is dropped in the simulator, while on a device both lines are reported.
      EXPECT_THAT(phone.console.lines, ElementsAre("treasure: gold"));
      EXPECT_THAT(phone.logAnalytics.events, IsEmpty());
    } else {
      EXPECT_THAT(phone.console.lines, IsEmpty());
      EXPECT_THAT(phone.logAnalytics.events,
                  ElementsAre(Event{"tamberlo:treasure: gold"}, Event{"tamberlo:treasure: detail"}));
    }
  }
}

struct RulesTest : testing::Test, SavedGame {
  RulesTest() {
    // Records each tick, so that tests can check how many events came as well as the last one.
    stamina.ticked.connect(scope, [this](StaminaEvent event) { events.push_back(event); });
  }

  /// Time in the background: the clocks run and the timers do not.
  void suspend(engine::Millis time) {
    system.advance(time);
    systemTimer.advance(time);
  }

  void play(int seconds) {
    for (int second = 0; second < seconds; ++second) {
      suspend(1s);
      // The timers fire after the clocks have moved, so a handler sees the second that has just
      // ended. One large step would not give it each second in turn.
      timers.advance(1s);
    }
  }

  ItemRecord queue(const std::string& itemId, int seconds) {
    // A dish is never due later than its own time to learn.
    db.run("UPDATE itemTable SET unlocked = 1, completionTime = ?, waitingTime = ? WHERE itemId = ?",
           clock.getTime() + seconds, seconds, itemId);
    // The times must be in the row before training starts. The row is read again afterwards, so
    // the caller gets the state that trainItem left.
    trainer.trainItem(item(itemId));
    return item(itemId);
  }

  device::ScriptedSystem system{{}};
  engine::Clock systemTimer;
  engine::Timers timers;
  GameClock clock{system, systemTimer};
  StaminaHelper stamina{db, clock, timers, levelDesign};
  ItemTrainer trainer{db, clock, timers};
  std::vector<StaminaEvent> events;
  // Declared last and so destroyed first, while the events that the connected handler writes to
  // still exist.
  engine::Scope scope;
};

TEST_F(RulesTest, TheGameClockTakesTheDevicesTimeOnlyWhenASyncEnds) {
  const GameTime start = system.now();
  system.advance(24h);
  suspend(99500ms);
  // Setting the device a day ahead does not move the game's time, which follows the elapsed 99.5
  // seconds and gives 100.
  EXPECT_EQ(clock.getTime(), start + 100);

  clock.noteSyncBegan();
  suspend(2s);
  EXPECT_EQ(clock.getTime(), start + 102);
  clock.noteSyncEnded();
  // The two seconds that the sync lasted are added to the device's time.
  EXPECT_EQ(clock.getTime(), system.now() + 2);
}

TEST_F(RulesTest, TheDayTurnsAtLocalMidnight) {
  system.secondsAheadOfUtc = 9 * 3600;
  const GameTime evening = clock.getTime();
  // The scripted start is 18:00 at this offset, so local midnight is exactly six hours away.
  suspend(6h - 1s);
  EXPECT_TRUE(clock.isToday(evening));
  suspend(1s);
  EXPECT_FALSE(clock.isToday(evening));
}

TEST_F(RulesTest, StaminaStartsFullAndComesBackAPointAtATime) {
  stamina.startTimer();
  // A second start must not add a second timer, which would double the events counted below.
  stamina.startTimer();
  play(5);
  EXPECT_THAT(events, ElementsAre(StaminaEvent{StaminaState::FirstTime}));
  EXPECT_EQ(stamina.getTotalStamina(), 20);

  stamina.reduceStamina(1);
  play(100);
  // The wait of 600 seconds runs from the first point spent, and spending another after 100 does
  // not restart it: 100 + 499 leaves 1 second to go.
  stamina.reduceStamina(1);
  play(499);
  EXPECT_EQ(events.back(), (StaminaEvent{StaminaState::NotComplete, 1}));
  play(1);
  EXPECT_EQ(events.back(), StaminaEvent{StaminaState::Complete});
  EXPECT_EQ(stamina.getTotalStamina(), 19);
  play(700);
  EXPECT_EQ(stamina.getTotalStamina(), 20);
  // One event for the full start, then one a second for the two waits of 600. The last 100
  // seconds, at full stamina, add none.
  EXPECT_EQ(events.size(), 1 + 1200);
}

TEST_F(RulesTest, StaminaCatchesUpAfterTimeInTheBackground) {
  stamina.startTimer();
  play(1);
  stamina.reduceStamina(5);
  suspend(1299s);
  play(1);
  // 1300 seconds are two whole waits and 100 seconds of the third: 15 + 2 = 17, with 500 left.
  EXPECT_EQ(stamina.getTotalStamina(), 17);
  EXPECT_EQ(events.back(), (StaminaEvent{StaminaState::NotComplete, 500}));

  suspend(1999s);
  play(1);
  // 3300 seconds would be worth five and a half points, but the total stops at 20.
  EXPECT_EQ(stamina.getTotalStamina(), 20);
  EXPECT_EQ(events.back(), StaminaEvent{StaminaState::Full});
}

TEST_F(RulesTest, StaminaIsCappedByTheLevelAndARefillEndsTheWait) {
  // The cap starts at 20, first rises at level 2 and then at every third level. Level 1 comes last
  // to show that the total also falls from 23 back to 20.
  for (const auto& [level, most] : {std::pair{2, 21}, {4, 21}, {5, 22}, {8, 23}, {1, 20}}) {
    db.set(&DbSettings::userXp, getLevelRequiredXp(level - 1));
    stamina.addStamina(100);
    EXPECT_EQ(stamina.getTotalStamina(), most);
  }
  stamina.startTimer();
  stamina.reduceStamina(6);
  stamina.refillStamina(6);
  play(3);
  EXPECT_THAT(events, ElementsAre(StaminaEvent{StaminaState::Complete}));
  EXPECT_EQ(stamina.getTotalStamina(), 20);
}

TEST_F(RulesTest, OnlyIngredientsThatTheDayServesFromCanBeLow) {
  using enum IngredientStatus;
  learnDish(db, "nigiri_1");
  setStock(db, "ingredient_12", 1);
  for (const auto& [quantity, inUse, status] : {std::tuple{0, true, NoIngredient},
                                                {50, false, NoIngredient},
                                                {10, true, LowIngredient},
                                                {11, true, EnoughIngredient}}) {
    setStock(db, "ingredient_3", quantity, inUse);
    // Stock up to 10 is low, and stock that is not in use counts as none. The single ingredient_12
    // does not lower the result, as no learned dish needs it.
    EXPECT_EQ(getLowIngredients(db), status) << quantity;
  }
}

TEST_F(RulesTest, DueDishesAreLearnedOneASecondInTheOrderOfTheQueue) {
  std::vector<std::string> learned;
  trainer.learning.connect(scope, [&](const ItemRecord& dish) { learned.push_back(dish.itemId); });
  queue("nigiri_1", 60);
  queue("nigiri_2", 5);
  queue("gunkan_3", 5);
  trainer.startTimer();
  trainer.startTimer();

  play(5);
  // nigiri_2 and gunkan_3 are both due at the fifth second, but one tick learns one dish.
  EXPECT_THAT(learned, ElementsAre("nigiri_2"));
  trainer.pauseTimer();
  play(100);
  trainer.startTimer();
  play(2);
  // nigiri_1 fell due during the pause and goes first, because it was queued before gunkan_3. Had
  // the pause not held, gunkan_3 would have come before it.
  EXPECT_THAT(learned, ElementsAre("nigiri_2", "nigiri_1", "gunkan_3"));
  EXPECT_THAT(getTrainingItems(db), IsEmpty());
  EXPECT_EQ(journalOf(db), std::vector<std::string>(3, "trainingComplete true"));
}

TEST_F(RulesTest, ALearnedIngredientGoesIntoUseWhileTheTableHasRoom) {
  db.run(
      "UPDATE itemTable SET quantity = 1, inUse = 1 WHERE itemId IN "
      "(SELECT itemId FROM ingredients WHERE itemId NOT IN (SELECT ingredientId FROM dishes) LIMIT 11)");
  // Eleven other ingredients are in use, so one place of twelve is left. nigiri_1 is learned first
  // and its ingredient takes it; that of nigiri_2 is learned but stays out.
  for (const char* dish : {"nigiri_1", "nigiri_2"}) setStock(db, queue(dish, 0).ingredient, 30, /*inUse=*/false);
  trainer.startTimer();
  play(2);
  EXPECT_TRUE(item("ingredient_3").inUse);
  EXPECT_FALSE(item("ingredient_12").inUse);
  EXPECT_TRUE(item("ingredient_12").learned);
}

TEST_F(RulesTest, APaidSpeedUpIsSavedWithItsCharge) {
  queue("nigiri_1", 3600);
  // instantLearn runs inside the payment, so the new due time and the charge are saved together.
  // It just moves the due time to now; the next tick of the timer does the learning.
  ASSERT_TRUE(tryPay(db, Currency::Diamond, 1, [&] { trainer.instantLearn("nigiri_1"); }));
  DbManager afterACrash = reopened();
  EXPECT_EQ(getTrainingItems(afterACrash).at(0).completionTime, clock.getTime());

  trainer.startTimer();
  play(1);
  EXPECT_TRUE(item("nigiri_1").learned);
}

}  // namespace
}  // namespace game
