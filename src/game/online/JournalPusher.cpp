#include "game/online/JournalPusher.h"

#include "game/db/DbManager.h"
#include "game/online/Parse.h"
#include "game/online/Requests.h"
#include "game/online/Resender.h"

namespace game {

JournalPusher::JournalPusher(Parse& parse, Resender& resender, DbManager& db)
    : parse_(parse), resender_(resender), db_(db) {}

void JournalPusher::pushChanges(const engine::Scope& owner, OnPushed onPushed) {
  waiting_.push_back(owner.guard(std::move(onPushed)));
  serveWaiting();
}

void JournalPusher::serveWaiting() {
  while (!sending_ && !waiting_.empty()) {
    const std::optional<PendingPush> unanswered = db_.dbSettings.pendingPush;
    // An earlier run ended before its answer came.
    if (unanswered && isStillOurs(*unanswered)) return send(*unanswered, [](bool) {});

    const OnPushed onPushed = std::move(waiting_.front());
    waiting_.pop_front();
    pushNewSet(onPushed);
  }
}

void JournalPusher::pushNewSet(const OnPushed& onPushed) {
  const ChangeSet changes = getAllOperations(db_);
  if (!changes.isWorthSending()) return onPushed(std::nullopt);
  if (!parse_.isSignedIn()) return;

  const PendingPush push{.requestId = resender_.newRequestId(),
                         .userId = parse_.userId(),
                         .body = changeSetBody(changes),
                         .lastRowId = changes.lastRowId};
  db_.set(&DbSettings::pendingPush, push);
  // A push that could not be saved is not sent: nothing would stop its rows from going out again.
  if (!isStillOurs(push)) return onPushed(std::nullopt);
  send(push, [=](bool accepted) { onPushed(accepted ? std::optional(changes) : std::nullopt); });
}

void JournalPusher::send(const PendingPush& push, std::function<void(bool)> then) {
  sending_ = true;
  const auto finish = [this, then](bool accepted) {
    sending_ = false;
    then(accepted);
    serveWaiting();
  };
  resender_.keepTrying(scope_, [=, this](const Resender::Again& again) {
    if (!isStillOurs(push)) return finish(false);
    const auto onResult = [=, this](const ParseResult<Accepted>& result) {
      if (!isStillOurs(push)) return finish(false);
      if (!result.succeeded() || !settle(push)) return again();
      ++acceptedCount_;
      finish(true);
    };
    parse_.updateObject(push.userId, push.body, scope_, onResult, push.requestId);
  });
}

/// False once the player has gone over to another account, whose file has a journal of its own.
bool JournalPusher::isStillOurs(const PendingPush& push) const {
  return db_.dbSettings.pendingPush == push && parse_.userId() == push.userId;
}

bool JournalPusher::settle(const PendingPush& push) {
  Transaction transaction(db_);
  deleteUserOperations(db_, push.lastRowId);
  db_.dbSettings.pendingPush.reset();
  return transaction.commit();
}

}  // namespace game
