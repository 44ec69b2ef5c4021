#pragma once

#include <string>

#include "engine/base/Scope.h"

namespace game {

class DbManager;
class Parse;
class Resender;

/// What is written straight into the signed-in player's record, past the journal. Each update is sent until it is
/// accepted; when nobody is signed in, none is.
class UserUpdates {
public:
  UserUpdates(Parse& parse, Resender& resender, DbManager& db);

  /// `kind` is "diamond", "coin" or an ingredient's id; any other records only the day. An ingredient must already
  /// have been added to the local stock.
  void claimDailyReward(const std::string& kind, int amount, int day);

  /// The version is JSON text, as `LevelData` gives it.
  void setLatestVersionCode(const std::string& version);

private:
  void update(const std::string& changesJson);

  Parse& parse_;
  Resender& resender_;
  DbManager& db_;
  engine::Scope scope_;
};

}  // namespace game
