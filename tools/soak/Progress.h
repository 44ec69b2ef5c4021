#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/db/BackendRecords.h"

namespace game {
class DbManager;
}

namespace soak {

/// All that both the device and the backend keep of a player, as amounts by name. What is missing counts as 0.
struct Progress {
  static Progress onDevice(game::DbManager& db);
  static Progress onBackend(const game::UserRecord& user, const std::vector<game::HighScore>& scores);

  /// Fails the run with every amount that is not the expected one.
  void requireToBe(Progress expected, const std::string& whose) const;

  std::map<std::string, double> amounts;
};

/// The name of one of the account's amounts among a `Progress`'s, which is its name on the wire.
template <class T>
std::string nameOf(T game::UserRecord::*amount) {
  return std::string(sqlite::wireName(amount));
}

}  // namespace soak
