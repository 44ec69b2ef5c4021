#pragma once

#include "game/db/BackendRecords.h"
#include "game/rules/TreasureHelper.h"
#include "game/scenes/play/customer/FriendController.h"
#include "game/scenes/play/table/IngredientContainer.h"

namespace game {

/// The day's opening hours in whole seconds. It counts the ticks that it is given, and has none of its own.
struct DayClock {
  int totalTime = 0;
  /// The ticks counted so far.
  int currentTime = 0;

  int secondsLeft() const { return totalTime - currentTime; }
  /// False from the tick after the one that reached 0:00.
  bool tick() { return totalTime - ++currentTime >= 0; }
  /// Opens the day again with all of its time.
  void reset() { currentTime = 0; }
};

/// A length of time that runs out in steps, such as the combo's cool-down or a fight's time: the rules count it down on
/// the day's clock, and a bar only shows it.
struct Countdown {
  static constexpr Millis kStep = 100ms;

  /// Nothing while it does not run.
  Millis left{0};
  engine::Timer timer;

  bool isSet() const { return left > 0ms; }
  /// Stops it, with nothing left.
  void clear() {
    timer.cancel();
    left = 0ms;
  }
};

struct Seat {
  double x = 0;
  Ref<FriendController> occupied;
};

/// Everything that a play day knows about itself. The rules change it, and the view only shows it.
struct DayState {
  // What the day was set up with.
  RegionRecord subRegion;
  StageNumber stageNumber;
  bool isTutMode = false;
  std::optional<HelperRecord> helper;
  std::vector<ItemRecord> orderSelection;
  PriceFactors prices;
  /// The factor on every guest's walking and eating times.
  double speedReduce = 1;
  /// Seconds added to every step of patience.
  int extraPatient = 0;

  // The shop.
  FriendsHolder friendsHolder;
  std::vector<Seat> customerSeats;
  /// How many guests have been made.
  int tutFriendCount = 0;
  bool isGameStarted = false;
  DayClock clock;
  double dailyEarning = 0;
  engine::Timer walkInTimer, tickClockTimer, closeShopTimer, staminaTrialTimer;

  // Serving.
  /// The points scored towards the stage's target.
  double score = 0;
  /// Dishes served in a row.
  int combo = 0;
  /// When it runs out, the combo breaks.
  Countdown comboCoolDown;
  /// The ingredient used last was not the helper's.
  bool isUserSushi = false;
  bool missionComplete = false;
  TreasureParams treasureParams;

  // The boss.
  /// The boss phase has begun: no customer walks in and no clock runs.
  bool normalGameEnd = false;
  BossType bossType = BossType::Normal;
  /// From being sent in until having walked out.
  Ref<FriendController> boss;
  /// The time of a weekly or a special boss's fight, from the boss's coming until the last dish or the boss's leaving.
  Countdown bossTime;
  bool isBossSuccess = false;
  bool isSpecialBossSuccess = false;
  /// The booster that brings the special boss without a question.
  bool confirmFightSpecialBoss = false;

  // Interruptions.
  bool isPaused = false;
  /// An offer to continue has run out.
  bool giveUp = false;
  /// The container that the refill dialog is about.
  Ref<IngredientContainer> selectedIngredientContainer;

  /// From reaching the target until the boss walks in, the player has nothing to do.
  bool isBonusTime = false;
};

/// The dish raises the combo, and scores by it. Gives the dish's points.
int scoreDish(DayState& state, int price, int ownIngredients);

bool isTargetMet(const DayState& state);

/// What follows once the shop is empty or a fight is over.
enum class Closing { BossPhase, OfferContinue, Result };
Closing closingOf(const DayState& state);

}  // namespace game
