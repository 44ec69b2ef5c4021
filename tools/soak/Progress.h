#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/db/BackendRecords.h"

namespace game {
class DbManager;
}

namespace soak {

/// All that both the device and the backend keep of a player, as amounts by their names on the wire (`game::nameOf`).
/// What is missing counts as 0.
struct Progress {
  static Progress onDevice(game::DbManager& db);
  static Progress onBackend(const game::UserRecord& user, const std::vector<game::HighScore>& scores);

  /// Fails the run with every amount that is not the expected one.
  void requireToBe(Progress expected, const std::string& whose) const;

  std::map<std::string, double> amounts;
};

}  // namespace soak
