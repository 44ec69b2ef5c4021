/*
 * Hands in invite codes and pays out the rewards for invited friends. Each reward is booked
 * together with its claim in one transaction, and enters the user's record only after the commit.
 */
#include "game/online/InviteCodeHelper.h"

#include <algorithm>

#include "game/db/DbManager.h"
#include "game/db/Ledger.h"
#include "game/online/Answers.h"
#include "game/online/Parse.h"
#include "game/online/Requests.h"
#include "game/online/UserUpdates.h"

namespace game {

InviteCodeHelper::InviteCodeHelper(Parse& parse, UserUpdates& updates, DbManager& db,
                                   const std::vector<InviteReward>& rewards)
    : parse_(parse), updates_(updates), db_(db), rewards_(rewards) {}

void InviteCodeHelper::addInviteCode(const std::string& code, const engine::Scope& owner, OnResult<Accepted> onResult) {
  parse_.callCloudFunction(wire::function::kInviteFriends, inviteParameters(code), decodeAccepted, owner,
                           std::move(onResult));
}

std::vector<std::string> InviteCodeHelper::checkIfCollected(UserRecord& user) {
  std::vector<std::string> granted;
  for (const InviteReward& reward : rewards_) {
    const bool collected = std::ranges::count(user.collectedInviteRewards, reward.inviteId) > 0;
    // `grant` comes last because it changes balances. A reward for 5 friends is passed over at 4
    // and granted at 5; if its commit fails, it stays uncollected and a later call tries again.
    if (collected || reward.count > user.inviteFriends || !grant(reward)) continue;
    user.collectedInviteRewards.push_back(reward.inviteId);
    granted.push_back(reward.inviteId);
  }
  resourcesChanged.emit();
  return granted;
}

bool InviteCodeHelper::grant(const InviteReward& reward) {
  Transaction transaction(db_);
  switch (reward.reward) {
    case InviteRewardKind::Coin: earn(db_, Currency::Coin, reward.value); break;
    case InviteRewardKind::Diamond: earn(db_, Currency::Diamond, reward.value); break;
    case InviteRewardKind::Ingredient:
      // The value goes to each ingredient once: with a value of 5, one shared by two learned
      // dishes gains 5, not 10.
      for (const auto& ingredient :
           db_.all<std::string>("SELECT DISTINCT ingredientId FROM dishes WHERE learned = 1 AND unlocked = 1")) {
        changeStock(db_, ingredient, reward.value);
      }
      break;
  }
  updates_.setClaimReward(reward.inviteId);
  return transaction.commit();
}

}  // namespace game
