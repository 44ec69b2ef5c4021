#pragma once

#include <string>

#include "device/KeyValueBox.h"
#include "game/online/ParseResult.h"

namespace game {

class DbManager;
struct LevelData;
struct LevelDesign;
struct UserRecord;

/// Which saved game is the player's: "data.db" at first, and a file of the identity's own once one is linked.
class AccountFiles {
public:
  explicit AccountFiles(const std::filesystem::path& documents) : nameBox_(documents, "nameBox") {}

  /// The file that start-up opens.
  std::string currentDbName() const;

  bool isCurrent(const std::string& facebookId) const;

  /// Goes over to the identity's file after a link or a sign-in, with the reward for linking where it is due.
  ///
  /// The file is complete before the box names it, so after a crash the next start finds either the finished switch or
  /// the old file, from which the switch is made again. False, with the old file open, when it cannot be saved.
  [[nodiscard]] bool switchTo(const std::string& facebookId, const ParseResult<UserRecord>& signedIn,
                              const LevelData& data, DbManager& db, const LevelDesign& levelDesign);

private:
  device::KeyValueBox nameBox_;
};

}  // namespace game
