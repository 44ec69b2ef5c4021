#include "game/online/UserUpdates.h"

#include "game/db/DbManager.h"
#include "game/online/Parse.h"
#include "game/online/Requests.h"
#include "game/online/Resender.h"

namespace game {

UserUpdates::UserUpdates(Parse& parse, Resender& resender, DbManager& db)
    : parse_(parse), resender_(resender), db_(db) {}

void UserUpdates::claimDailyReward(const std::string& kind, int amount, int day) {
  DailyRewardClaim claim{.day = day, .amount = amount};
  if (kind == journal::kDiamond || kind == journal::kCoin) {
    claim.balance = kind;
  } else if (kind.find("ingredient") != std::string::npos) {
    claim.ownedIngredient = getOwnedIngredients(db_);
    const auto dishes = db_.all<std::string>("SELECT parseId FROM dishes WHERE ingredientId = ?", kind);
    if (!dishes.empty()) claim.dish = dishes.back();
  }
  update(dailyRewardBody(claim));
}

void UserUpdates::setLatestVersionCode(const std::string& version) {
  update(versionBody(version));
}

void UserUpdates::update(const std::string& changesJson) {
  if (!parse_.isSignedIn()) return;
  resender_.keepTrying(scope_, [this, changesJson, userId = parse_.userId(),
                                requestId = resender_.newRequestId()](const Resender::Again& again) {
    // Another account's session would be refused for ever.
    if (parse_.userId() != userId) return;
    const auto onResult = [again](const ParseResult<Accepted>& result) {
      if (!result.succeeded()) again();
    };
    parse_.updateObject(userId, changesJson, scope_, onResult, requestId);
  });
}

}  // namespace game
