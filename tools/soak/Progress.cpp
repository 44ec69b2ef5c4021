#include "soak/Progress.h"

#include <fmt/format.h>

#include "game/db/DbManager.h"
#include "game/db/Journal.h"
#include "soak/Kinds.h"

namespace soak {
namespace {

/// Reads the record's fields, which for a device are filled from its tables.
Progress progressOf(const game::UserRecord& user) {
  using game::UserRecord;
  Progress progress{{{nameOf(&UserRecord::coin), user.coin.value_or(0)},
                     {nameOf(&UserRecord::diamond), user.diamond.value_or(0)},
                     {nameOf(&UserRecord::palPoint), user.palPoint.value_or(0)},
                     {nameOf(&UserRecord::fridgeCap), user.fridgeCap.value_or(0)},
                     {nameOf(&UserRecord::userXp), user.userXp.value_or(0)}}};
  auto& amounts = progress.amounts;
  for (const auto& id : user.learnedSushi.value_or(std::vector<std::string>())) amounts["drawn " + id] += 1;
  for (const auto& dish : user.sushiLevel.value_or(std::vector<game::SushiLevel>())) {
    amounts["level " + dish.objectId] += dish.level;
  }
  for (const auto& owned : user.ownedIngredient.value_or(std::vector<game::OwnedIngredient>())) {
    amounts[owned.id] += owned.q;
  }
  for (const auto& owned : user.ownedDeco.value_or(std::vector<game::OwnedDeco>())) amounts[owned.itemId] += 1;
  for (const int day : user.dailyRewards) amounts["reward_" + std::to_string(day)] += 1;
  return progress;
}

}  // namespace

Progress Progress::onDevice(game::DbManager& db) {
  const game::AccountLists lists = getAllOperations(db).lists;
  Progress progress = progressOf({.coin = db.getTotalCoin(),
                                  .diamond = db.getTotalDiamond(),
                                  .palPoint = db.getTotalPalPoint(),
                                  .fridgeCap = db.getTotalFridgeSlot(),
                                  .userXp = db.getUserXp(),
                                  .learnedSushi = db.all<std::string>("SELECT parseId FROM dishes WHERE unlocked = 1"),
                                  .sushiLevel = lists.sushiLevel,
                                  .ownedIngredient = lists.ownedIngredient,
                                  .ownedDeco = lists.ownedDeco,
                                  .dailyRewards = db.all<int>("SELECT rowid FROM dailyRewardTable WHERE claimed = 1")});
  for (const auto& stage : db.all<game::RegionRecord>("SELECT * FROM regionTable WHERE beatBoss = 1")) {
    progress.amounts[stage.regionId] = stage.currentMax;
  }
  return progress;
}

Progress Progress::onBackend(const game::UserRecord& user, const std::vector<game::HighScore>& scores) {
  Progress progress = progressOf(user);
  for (const auto& score : scores) progress.amounts[score.regionId] += score.totalXp;
  return progress;
}

void Progress::requireToBe(Progress expected, const std::string& whose) const {
  for (const auto& [name, amount] : amounts) expected.amounts.try_emplace(name);
  std::string differences;
  for (const auto& [name, due] : expected.amounts) {
    const double amount = amounts.contains(name) ? amounts.at(name) : 0;
    if (amount != due) differences += fmt::format("\n  {} is {} and should be {}", name, amount, due);
  }
  require(differences.empty(), whose + ":" + differences);
}

}  // namespace soak
