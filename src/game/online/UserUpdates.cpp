/*
 * Writes rewards and the version into the signed-in player's record. A reward becomes a saved
 * PendingClaim, and after the transaction sendNextClaim sends the due claims one at a time until
 * none is left, when the callbacks in waiting_ run. An accepted claim is erased by settle, one
 * refused for good is skipped through refused_, and after other failures it is sent again. The
 * version stays outside this queue and is dropped once the account changes.
 */
#include "game/online/UserUpdates.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "device/Console.h"
#include "game/db/DbManager.h"
#include "game/online/JournalPusher.h"
#include "game/online/Parse.h"
#include "game/online/Requests.h"
#include "game/online/Resender.h"

namespace game {

UserUpdates::UserUpdates(Parse& parse, Resender& resender, JournalPusher& pusher, DbManager& db,
                         device::Console& console)
    : parse_(parse), resender_(resender), pusher_(pusher), db_(db), console_(console) {}

void UserUpdates::claimDailyReward(const std::string& kind, int amount, int day) {
  const Transaction transaction(db_);
  const bool isIngredient = kind.find("ingredient") != std::string::npos;
  DailyRewardClaim reward{.day = day, .amount = amount};
  if (kind == journal::kDiamond || kind == journal::kCoin) {
    reward.balance = kind;
  } else if (isIngredient) {
    journalIngredientReward(kind, amount);
  }
  claim(dailyRewardBody(reward));
  // The push waits for the end of the transaction because it is to carry the journal entries made
  // above.
  if (isIngredient) db_.afterTransaction(scope_, [this] { pusher_.pushChanges(); });
}

void UserUpdates::setClaimReward(const std::string& inviteId) {
  claim(inviteRewardBody(inviteId));
}

void UserUpdates::sendClaims(const engine::Scope& owner, std::function<void()> onSent) {
  // Queued before the call, which runs the waiting callbacks at once when nothing is due. If a
  // claim is already on its way, the callback waits until that chain has ended.
  waiting_.push_back(owner.guard(std::move(onSent)));
  sendNextClaim();
}

void UserUpdates::setLatestVersionCode(const std::string& version) {
  if (!parse_.isSignedIn()) return;
  // The request id is made once, outside the attempt, so that each resend carries the same one.
  resender_.keepTrying(scope_, [this, body = versionBody(version), userId = parse_.userId(),
                                requestId = resender_.newRequestId()](const Resender::Again& again) {
    // Another account's session would be refused for ever.
    if (parse_.userId() != userId) return;
    const auto onResult = [again](const ParseResult<Accepted>& result) {
      if (!result.succeeded()) again();
    };
    parse_.updateObject(userId, body, scope_, onResult, requestId);
  });
}

void UserUpdates::claim(std::string changesJson) {
  // A claim stored with an empty user id is due for whichever account is signed in.
  db_.dbSettings.pendingClaims.push_back({resender_.newRequestId(), parse_.userId(), std::move(changesJson)});
  db_.saveDbSettings();
  // A claim whose reward could not be saved is gone by then, and the backend never hears of it.
  db_.afterTransaction(scope_, [this] { sendNextClaim(); });
}

/// The backend takes the stock only as a whole list. Sent past the journal, that list would hold changes which the next
/// sync replays once more, so the stock and its dishes travel with a push.
void UserUpdates::journalIngredientReward(const std::string& ingredientId, int amount) {
  registerOperation(db_, ingredientId, amount);
  for (const auto& dish : db_.all<ItemRecord>("SELECT * FROM dishes WHERE ingredientId = ?", ingredientId)) {
    registerNewSushi(db_, dish);
  }
}

void UserUpdates::sendNextClaim() {
  if (sending_) return;
  const auto& claims = db_.dbSettings.pendingClaims;
  const auto next = std::ranges::find_if(claims, [this](const PendingClaim& claim) { return isDue(claim); });
  if (next == claims.end()) {
    // The list is emptied before the callbacks run, so one that calls sendClaims again adds to a
    // fresh list and does not disturb this loop.
    for (const auto& onSent : std::exchange(waiting_, {})) onSent();
    return;
  }

  sending_ = true;
  const auto finish = [this] {
    // Cleared first, or the call below would return at its opening check.
    sending_ = false;
    sendNextClaim();
  };
  // The claim is copied because the iterator points into a list that can change while the answer
  // is awaited.
  resender_.keepTrying(scope_, [this, finish, claim = *next](const Resender::Again& again) {
    // Checked anew before each send, since the account or the saved claims may have changed during
    // a wait.
    if (!isDue(claim)) return finish();
    const auto onResult = [=, this](const ParseResult<Accepted>& result) {
      if (result.isRefusedForGood()) {
        setAside(claim, result.status, result.code);
        return finish();
      }
      // Acceptance alone is not enough: if the erasure does not commit, the attempt runs anew,
      // with the same request id if the claim is still due.
      result.succeeded() && settle(claim) ? finish() : again();
    };
    parse_.updateObject(parse_.userId(), claim.body, scope_, onResult, claim.requestId);
  });
}

bool UserUpdates::hasRefusedClaims() const {
  return std::ranges::any_of(db_.dbSettings.pendingClaims, [this](const PendingClaim& claim) {
    return isRefused(claim) && (claim.userId.empty() || claim.userId == parse_.userId());
  });
}

bool UserUpdates::hasUnsentClaims() const {
  return std::ranges::any_of(db_.dbSettings.pendingClaims, [this](const PendingClaim& claim) { return isDue(claim); });
}

/// False once the player has gone over to another account, whose file has claims of its own.
bool UserUpdates::isDue(const PendingClaim& claim) const {
  // A running attempt holds only a copy, so the claim is looked up in the saved list; one that is
  // no longer there is not due.
  return parse_.isSignedIn() && (claim.userId.empty() || claim.userId == parse_.userId()) &&
         std::ranges::count(db_.dbSettings.pendingClaims, claim) > 0 && !isRefused(claim);
}

bool UserUpdates::isRefused(const PendingClaim& claim) const {
  return std::ranges::count(refused_, claim.requestId) > 0;
}

void UserUpdates::setAside(const PendingClaim& claim, int status, int code) {
  refused_.push_back(claim.requestId);
  // retryRefusedClaims empties refused_ but not named_, so a claim that is refused again is not
  // logged twice.
  if (std::ranges::count(named_, claim.requestId) > 0) return;
  named_.push_back(claim.requestId);
  console_.print(
      fmt::format("The backend refuses for good (status {}, code {}) the claim {}. It stays for the next sync.", status,
                  code, claim.body));
}

bool UserUpdates::settle(const PendingClaim& claim) {
  ++acceptedCount_;
  Transaction transaction(db_);
  std::erase(db_.dbSettings.pendingClaims, claim);
  return transaction.commit();
}

}  // namespace game
