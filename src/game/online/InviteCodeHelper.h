#pragma once

#include <string>
#include <vector>

#include "engine/base/Signal.h"
#include "game/db/BackendRecords.h"
#include "game/online/ParseResult.h"

namespace game {

class DbManager;
class Parse;
class UserUpdates;

/// Invite codes, and the rewards for the number of friends invited.
class InviteCodeHelper {
public:
  InviteCodeHelper(Parse& parse, UserUpdates& updates, DbManager& db, const std::vector<InviteReward>& rewards);

  /// The balances may have changed: the HUD should be refreshed.
  engine::Signal<> resourcesChanged;

  /// Hands in another player's code, once.
  void addInviteCode(const std::string& code, const engine::Scope& owner, OnResult<Accepted> onResult);

  /// Grants each reward that the user has reached and not collected, notes it in the record, and gives their ids.
  std::vector<std::string> checkIfCollected(UserRecord& user);

private:
  bool grant(const InviteReward& reward);

  Parse& parse_;
  UserUpdates& updates_;
  DbManager& db_;
  const std::vector<InviteReward>& rewards_;
};

}  // namespace game
