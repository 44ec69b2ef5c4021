#pragma once

#include "game/db/BackendRecords.h"
#include "game/rules/DayRules.h"
#include "game/rules/TreasureHelper.h"

namespace game {

/// The params with which the play day goes to the end of day. Its coins are already in the bank; the rest is not saved.
struct DayResult {
  std::optional<HelperRecord> helper;

  /// The day's score and its coins, both rounded down.
  double totalXp = 0;
  double dailyEarning = 0;

  /// The stage as it was before the day.
  RegionRecord region;

  /// Always true on the tutorial day.
  bool isBossSuccess = false;
  bool isSpecialBossSuccess = false;
  TreasureParams treasureParams;

  /// That of the last boss who was set up, whether that boss came or not.
  BossType bossType = BossType::Normal;
};

}  // namespace game
