/*
 * Reads the reward rows and claims one of them: the `reward` text selects what is granted, and the
 * row is then marked with the claim time.
 */
#include "game/scenes/hub/dailyReward/DailyRewardModel.h"

#include "game/db/DbManager.h"
#include "game/db/Queries.h"

namespace game {
namespace {

void increaseItem(DbManager& db, std::string_view name, int count) {
  db.run("UPDATE itemTable SET quantity = quantity + ? WHERE name = ?", count, name);
}

void unlockFinalSushiOnLocal(DbManager& db, std::string_view ingredientId, int count) {
  addIngredient(db, ingredientId, count);
  db.run("UPDATE itemTable SET unlocked = 1, learned = 1 WHERE ingredientId = ?", ingredientId);
}

void setClaim(DbManager& db, std::string_view rewardId, GameTime time) {
  db.run("UPDATE dailyRewardTable SET claimed = 1, claimTime = ? WHERE rewardId = ?", time, rewardId);
}

}  // namespace

std::vector<DailyRewardRecord> getAllDailyRewards(DbManager& db) {
  // The order matters, since the controller derives the day number from a row's position.
  return db.all<DailyRewardRecord>("SELECT * FROM dailyRewardTable ORDER BY rowid");
}

bool claimReward(DbManager& db, const DailyRewardRecord& reward, GameTime now) {
  Transaction transaction(db);
  if (reward.reward == "diamond") {
    db.addDiamond(reward.value);
  } else if (reward.reward == "coin") {
    db.addCoin(reward.value);
  } else if (isAdvertisement(reward)) {
    increaseItem(db, reward.reward, reward.value);
  } else {
    // Whatever is not matched above is taken as an ingredient id, so a new kind of reward needs a
    // branch of its own here and an exclusion in `isFinalSushi`.
    unlockFinalSushiOnLocal(db, reward.reward, reward.value);
  }
  // Marked inside the same transaction as the grant, so that a reward is not left granted yet
  // claimable again.
  setClaim(db, reward.rewardId, now);
  return transaction.commit();
}

bool isAdvertisement(const DailyRewardRecord& reward) {
  const std::string& kind = reward.reward;
  // These texts also serve as the `name` values by which `increaseItem` finds the row to raise.
  return kind == "namecard" || kind == "poster" || kind == "newspaper" || kind == "tvcommercial";
}

bool isFinalSushi(const DailyRewardRecord& reward) {
  return reward.reward != "diamond" && reward.reward != "coin" && !isAdvertisement(reward);
}

}  // namespace game
