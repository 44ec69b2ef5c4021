#include "game/online/JournalPusher.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "device/Console.h"
#include "game/db/DbManager.h"
#include "game/online/Parse.h"
#include "game/online/Requests.h"
#include "game/online/Resender.h"

namespace game {
namespace {

/// So many rows are named in the log, and the others counted.
constexpr int kRowsNamed = 20;

}  // namespace

JournalPusher::JournalPusher(Parse& parse, Resender& resender, DbManager& db, device::Console& console)
    : parse_(parse), resender_(resender), db_(db), console_(console) {}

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
      if (result.isRefusedForGood()) {
        giveUp(push, result.status, result.code);
        return finish(false);
      }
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

/// A refused update changes nothing on the backend, so its rows go with the next set, together with those added since.
void JournalPusher::giveUp(const PendingPush& push, int status, int code) {
  db_.set(&DbSettings::pendingPush, std::nullopt);
  const auto rows = db_.all<std::string>(
      "SELECT itemId || ' ' || value FROM parseCacheTable WHERE NOT instr(itemId, 'region') AND id > ? AND id <= ?"
      " ORDER BY id",
      namedUpTo_, push.lastRowId);
  namedUpTo_ = std::max(namedUpTo_, push.lastRowId);
  if (rows.empty()) return;
  const auto named = std::min<std::size_t>(rows.size(), kRowsNamed);
  std::string list =
      fmt::format("{}", fmt::join(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(named), ", "));
  if (rows.size() > named) list += fmt::format(" and {} more", rows.size() - named);
  console_.print(fmt::format(
      "The backend refuses for good (status {}, code {}) the journal's rows {}. They stay for the next push.", status,
      code, list));
}

bool JournalPusher::settle(const PendingPush& push) {
  Transaction transaction(db_);
  deleteUserOperations(db_, push.lastRowId);
  db_.dbSettings.pendingPush.reset();
  return transaction.commit();
}

}  // namespace game
