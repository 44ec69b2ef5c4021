#pragma once

#include <functional>
#include <optional>

#include "engine/base/Scope.h"
#include "game/db/BackendRecords.h"
#include "game/online/ParseResult.h"

namespace device {
class Analytics;
}

namespace game {

class DbManager;
class JournalPusher;
struct LevelDesign;
class Parse;
class Resender;
class UserUpdates;

/// Brings the saved game and the backend into agreement, at every start and after a long absence.
class GameSync {
public:
  /// Either way of signing in: the anonymous account's, or the social network's.
  using SignIn = std::function<void(const engine::Scope& owner, OnResult<UserRecord> onResult)>;
  /// Gets the record to keep as `loginUser`, or nothing when the sign-in failed and there was no sync.
  using OnSynced = std::function<void(const std::optional<UserRecord>& loginUser)>;

  GameSync(Parse& parse, Resender& resender, JournalPusher& pusher, UserUpdates& user, DbManager& db,
           device::Analytics& analytics, const LevelDesign& levelDesign);

  /// Signs in, fetches the game data, pushes the journal and takes over the backend's progress. A call during a sync
  /// joins that sync.
  void synchronize(SignIn signIn, const engine::Scope& owner, OnSynced onSynced);

  /// Fetches the game data and stores it. It tries until it succeeds, after an alert when the network failed.
  void fetchAllData(bool isForced, const engine::Scope& owner, std::function<void(const LevelData&)> onFetched);

private:
  void run(const SignIn& signIn);
  void fetch(bool isForced, const std::function<void(const LevelData&)>& onFetched, const std::function<void()>& again);
  void pushAndRestore(const SignIn& signIn, const UserRecord& user, int claimsAtSignIn);
  void finish(const std::optional<UserRecord>& loginUser);

  Parse& parse_;
  Resender& resender_;
  JournalPusher& pusher_;
  UserUpdates& user_;
  DbManager& db_;
  device::Analytics& analytics_;
  const LevelDesign& levelDesign_;
  std::vector<OnSynced> waiting_;
  engine::Scope scope_;
};

}  // namespace game
