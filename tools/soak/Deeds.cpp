/*
 * Plays one random deed on the saved game, by the game's own calls or by SQL, and enters in `due_`
 * what it ought to have changed. `doAny` draws the deed and holds one transaction around it. A
 * deed that finds nothing to take, or whose payment is turned down, returns before it touches the
 * books. The keys of `due_` are field names, the ids of ingredients, decorations, regions and
 * rewards, and "drawn " or "level " before a dish's `parseId`.
 */
#include "soak/Deeds.h"

#include <algorithm>

#include "game/db/DbManager.h"
#include "game/db/Ledger.h"
#include "game/db/Queries.h"
#include "game/online/ParseHelper.h"

namespace soak {

using namespace game;

namespace {

/// Few, so that the changes of one stock meet in one journal. The last is the last daily reward's.
constexpr const char* kIngredients[] = {"ingredient_3", "ingredient_9", "ingredient_12", "ingredient_29"};

/// What the first invite reward takes, and what it gives.
constexpr int kInvitations = 5;
constexpr double kInviteCoins = 1'000'000;

}  // namespace

void Deeds::doAny(UserRecord* loginUser) {
  const Transaction transaction(db_);
  // Without a user the draw ends at 7, so neither reward comes up. With one, 9 to 11 fall to the
  // default too, which gives the daily reward three chances in twelve.
  switch (random_.between(0, loginUser ? 11 : 7)) {
    case 0: return earnCoins();
    case 1: return changeBalance();
    case 2: return expandFridge();
    case 3: return useOrBuyStock();
    case 4: return drawDish();
    case 5: return learnOrLevelUpDish();
    case 6: return buyDecoration();
    case 7: return clearStage();
    case 8: return collectInviteReward(*loginUser);  // NOLINT(clang-analyzer-core.NonNullParamChecker): 8 needs a user.
    default: return claimDailyReward();
  }
}

/// In quarters, which add up exactly in any order.
void Deeds::earnCoins() {
  const double coins = random_.between(1, 4000) / 4.0;
  earn(db_, Currency::Coin, coins);
  due_[nameOf(&UserRecord::coin)] += coins;
}

void Deeds::changeBalance() {
  const bool inDiamonds = random_.between(0, 1) == 0;
  const int amount = random_.between(-1, 5);
  earn(db_, inDiamonds ? Currency::Diamond : Currency::PalPoint, amount);
  due_[inDiamonds ? nameOf(&UserRecord::diamond) : nameOf(&UserRecord::palPoint)] += amount;
}

void Deeds::expandFridge() {
  // The slots are added by the callback as part of the payment, so a refusal leaves both entries
  // as they were.
  if (!tryPay(db_, Currency::Diamond, 3, [&] { addFridgeSlots(db_, 3); })) return;
  due_[nameOf(&UserRecord::diamond)] -= 3;
  due_[nameOf(&UserRecord::fridgeCap)] += 3;
}

void Deeds::useOrBuyStock() {
  const std::string id = random_.pick(kIngredients);
  // Never uses more than the books hold: with 12 in stock, a draw of -30 becomes -12, and with
  // none it becomes 0.
  const int count = std::max(random_.between(-30, 30), -static_cast<int>(due_[id]));
  changeStock(db_, id, count);
  due_[id] += count;
}

void Deeds::drawDish() {
  const auto dishes = db_.all<ItemRecord>("SELECT * FROM dishes WHERE unlocked = 0 AND location = 1");
  if (dishes.empty()) return;
  const ItemRecord& dish = random_.pick(dishes);
  db_.run("UPDATE itemTable SET unlocked = 1 WHERE itemId = ?", dish.itemId);
  registerNewSushi(db_, dish);
  changeStock(db_, dish.ingredient, 30);
  due_["drawn " + dish.parseId] = 1;
  due_[dish.ingredient] += 30;
}

void Deeds::learnOrLevelUpDish() {
  const auto dishes = getLearnedAndLearningSushis(db_);
  if (dishes.empty()) return;
  const ItemRecord& dish = random_.pick(dishes);
  // The books lead here: the new level is counted in them and then written to the table as it
  // stands, so a dish without an entry starts at 1.
  const double level = ++due_["level " + dish.parseId];
  db_.run("UPDATE itemTable SET learned = 1, curLevel = ? WHERE itemId = ?", level, dish.itemId);
  registerOperation(db_, journal::kTrainingComplete, "true");
}

void Deeds::buyDecoration() {
  const auto ids = db_.all<std::string>("SELECT itemId FROM decorationTable WHERE unlocked = 0");
  if (ids.empty()) return;
  const std::string id = random_.pick(ids);
  const auto deliver = [&] { db_.run("UPDATE decorationTable SET unlocked = 1 WHERE itemId = ?", id); };
  if (!tryPay(db_, Currency::Coin, 100, deliver)) return;
  due_[nameOf(&UserRecord::coin)] -= 100;
  due_[id] = 1;
}

void Deeds::clearStage() {
  const std::string id = "region_1_" + std::to_string(random_.between(1, 5));
  const double score = random_.between(1, 9000);
  db_.run("UPDATE regionTable SET beatBoss = 1, currentMax = MAX(currentMax, ?) WHERE regionId = ?", score, id);
  registerStageResult(db_, {.regionId = id, .newXp = score});
  earnXp(db_, score);
  // The best score is kept but experience adds up: 4000 and then 2500 in one region leave 4000
  // there and 6500 more `userXp`.
  due_[id] = std::max(due_[id], score);
  due_[nameOf(&UserRecord::userXp)] += score;
}

void Deeds::claimDailyReward() {
  const auto next = db_.first<DailyRewardRecord>("SELECT * FROM dailyRewardTable WHERE claimed = 0");
  if (!next) return;
  if (next->reward == journal::kCoin) {
    db_.addCoin(next->value);
  } else if (next->reward == journal::kDiamond) {
    db_.addDiamond(next->value);
  } else {
    addIngredient(db_, next->reward, next->value);
    // An ingredient also unlocks and teaches the dishes made with it. In the books a dish at level
    // 3 stays there, and one without a level gets 1.
    db_.run("UPDATE itemTable SET unlocked = 1, learned = 1 WHERE ingredientId = ?", next->reward);
    for (const auto& id : db_.all<std::string>("SELECT parseId FROM dishes WHERE ingredientId = ?", next->reward)) {
      due_["drawn " + id] = 1;
      due_["level " + id] = std::max(due_["level " + id], 1.0);
    }
  }
  // The count is taken before the row below is marked as claimed, hence the one added for this
  // reward.
  online_.user.claimDailyReward(next->reward, next->value, getDailyRewardCount(db_) + 1);
  db_.run("UPDATE dailyRewardTable SET claimed = 1 WHERE rewardId = ?", next->rewardId);
  due_[next->reward] += next->value;
  due_[next->rewardId] = 1;
}

/// The player opens the invitations again and again, and is due the reward the first time only.
void Deeds::collectInviteReward(UserRecord& user) {
  user.inviteFriends = kInvitations;
  online_.invites.checkIfCollected(user);
  // `exchange` sets the flag and returns its old value, so later calls add nothing.
  if (!std::exchange(books_.hasInviteReward, true)) due_[nameOf(&UserRecord::coin)] += kInviteCoins;
}

}  // namespace soak
