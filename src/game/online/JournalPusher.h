#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "engine/base/Scope.h"
#include "game/db/Journal.h"

namespace device {
class Console;
}

namespace game {

class Parse;
class Resender;

/// Sends the journal to the backend, one change set at a time, each until it is accepted and so that it counts once. A
/// set that the backend refuses for good leaves its rows in the journal for the next push, and is named in the log.
class JournalPusher {
public:
  /// Gets the set that was accepted, or nothing when the journal held none worth sending.
  using OnPushed = std::function<void(const std::optional<ChangeSet>& changes)>;

  JournalPusher(Parse& parse, Resender& resender, DbManager& db, device::Console& console);

  /// Waits for any earlier push. With something to send and nobody signed in, nothing is sent or called back.
  void pushChanges(const engine::Scope& owner, OnPushed onPushed);
  void pushChanges() {
    pushChanges(scope_, [](const auto&) {});
  }

  /// How many sets the backend has accepted in this run.
  int acceptedCount() const { return acceptedCount_; }

private:
  void serveWaiting();
  void pushNewSet(const OnPushed& onPushed);
  void send(const PendingPush& push, std::function<void(bool accepted)> then);
  bool isStillOurs(const PendingPush& push) const;
  bool settle(const PendingPush& push);
  void giveUp(const PendingPush& push, int status, int code);

  Parse& parse_;
  Resender& resender_;
  DbManager& db_;
  device::Console& console_;
  std::deque<OnPushed> waiting_;
  bool sending_ = false;
  int acceptedCount_ = 0;
  /// The newest row that the log has named as refused.
  std::int64_t namedUpTo_ = 0;
  engine::Scope scope_;
};

}  // namespace game
