#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Scope.h"
#include "game/db/BackendRecords.h"
#include "game/db/Journal.h"
#include "game/online/ParseResult.h"

namespace device {
class Console;
}

namespace game {

struct Config;
class DbManager;
class Parse;
class Resender;

/// What the hub asks the backend about the world outside: the friends' scores, helpers to borrow, and announcements.
class Community {
public:
  Community(Parse& parse, Resender& resender, DbManager& db, const Config& config, device::Console& console);

  /// Hands in the stage results that wait in the journal, trying until they are accepted. Results that the backend
  /// refuses for good stay in the journal for the next submission, and are named once in the log; they hold back none
  /// of the others.
  void submitHighScores(const engine::Scope& owner, std::function<void()> onSubmitted);

  /// Submits, then asks for the rows of the player and the friends.
  void getHighScores(const engine::Scope& owner, OnResult<std::vector<HighScore>> onResult);

  /// `ignoreList` holds the `facebookId`s of the helpers used lately.
  void getHelpers(const std::vector<std::string>& ignoreList, const engine::Scope& owner,
                  OnResult<std::vector<HelperRecord>> onResult);

  /// Stores the announcements that are new. A network failure calls nothing back.
  void fetchAllAnnouncements(const engine::Scope& owner, OnResult<std::vector<AnnouncementRecord>> onResult);

private:
  /// Results to be sent together, by their place in the waiting ones.
  using Batch = std::vector<std::size_t>;

  void submitForWaiting();
  /// Sends each batch in turn. `restFirst`: the first batch holds every waiting result that was not refused before.
  void submitInTurn(const StageOperations& operations, std::vector<Batch> batches, bool restFirst,
                    const std::string& userId, const std::function<void()>& finish);
  void noteRefused(const StageOperations& operations, std::size_t refused, int status, int code);

  Parse& parse_;
  Resender& resender_;
  DbManager& db_;
  const Config& config_;
  device::Console& console_;
  /// The journal rows of the results that the backend has refused for good on their own, which the log has named.
  std::set<std::int64_t> refused_;
  /// Callers whose submission has not begun.
  std::vector<std::function<void()>> waiting_;
  bool submitting_ = false;
  engine::Scope scope_;
};

}  // namespace game
