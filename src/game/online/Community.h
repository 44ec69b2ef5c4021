#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Scope.h"
#include "game/db/BackendRecords.h"
#include "game/online/ParseResult.h"

namespace game {

struct Config;
class DbManager;
class Parse;
class Resender;

/// What the hub asks the backend about the world outside: the friends' scores, helpers to borrow, and announcements.
class Community {
public:
  Community(Parse& parse, Resender& resender, DbManager& db, const Config& config);

  /// Hands in the stage results that wait in the journal, trying until they are accepted.
  void submitHighScores(const engine::Scope& owner, std::function<void()> onSubmitted);

  /// Submits, then asks for the rows of the player and the friends.
  void getHighScores(const engine::Scope& owner, OnResult<std::vector<HighScore>> onResult);

  /// `ignoreList` holds the `facebookId`s of the helpers used lately.
  void getHelpers(const std::vector<std::string>& ignoreList, const engine::Scope& owner,
                  OnResult<std::vector<HelperRecord>> onResult);

  /// Stores the announcements that are new. A network failure calls nothing back.
  void fetchAllAnnouncements(const engine::Scope& owner, OnResult<std::vector<AnnouncementRecord>> onResult);

private:
  void submitForWaiting();

  Parse& parse_;
  Resender& resender_;
  DbManager& db_;
  const Config& config_;
  /// Callers whose submission has not begun.
  std::vector<std::function<void()>> waiting_;
  bool submitting_ = false;
  engine::Scope scope_;
};

}  // namespace game
