#pragma once

#include <vector>

#include "game/db/Records.h"

namespace game {

class DbManager;

/// The stamp card's rewards; the first is day 1's.
std::vector<DailyRewardRecord> getAllDailyRewards(DbManager& db);

/// Grants the reward and marks it claimed, both or neither. Nothing is journalled, since the backend is told directly.
/// False when it could not be saved.
[[nodiscard]] bool claimReward(DbManager& db, const DailyRewardRecord& reward, GameTime now);

bool isAdvertisement(const DailyRewardRecord& reward);

/// An ingredient, which brings its dish with it.
bool isFinalSushi(const DailyRewardRecord& reward);

}  // namespace game
