#pragma once

// What the game and its server say to each other about play: the results that the game sends, the leaderboards'
// rows, and the parameters of the server's functions, each listed once with its names (fields/Fields.h).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "fields/Fields.h"

namespace wire {

/// A day's result on a stage, or the unlocking of a country, as the game sends it to be kept among the high scores.
struct StageResult {
  std::string regionId;
  double newXp = 0;
  bool beatBoss = true;
  bool beatSpecialBoss = false;
  /// The `objectId` of the day's helper, when that was a real player.
  std::optional<std::string> helperId;

  static constexpr auto fieldList() {
    using namespace fields;
    return std::tuple{sent(&StageResult::regionId, "regionId"), sent(&StageResult::newXp, "newXp", kRequired),
                      sent(&StageResult::beatBoss, "beatBoss"),
                      sent(&StageResult::beatSpecialBoss, "beatSpecialBoss", kOmitEmpty),
                      sent(&StageResult::helperId, "helperId")};
  }
};

/// The parameters of `submitHighScore`: its member that holds the `StageResult`s.
inline constexpr std::string_view kStageResults = "stageResults";

/// A row of a leaderboard: a player's best score on a stage, whether its boss was ever beaten, and the player.
template <class Player>
struct HighScore {
  std::string regionId;
  double totalXp = 0;
  bool beatBoss = false;
  Player user;

  static constexpr auto fieldList() {
    using namespace fields;
    return std::tuple{sent(&HighScore::regionId, "regionId", kRequired),
                      sent(&HighScore::totalXp, "totalXp", kRequired), sent(&HighScore::beatBoss, "beatBoss"),
                      sent(&HighScore::user, "user", kRequired)};
  }
};

/// The class of the players' accounts, as pointers and queries name it.
inline constexpr std::string_view kUserClass = "_User";

/// The member of a function's answer that holds what it gives.
inline constexpr std::string_view kFunctionResult = "result";

/// A query of a class names its condition `where` and the pointer whose record it includes `include`, and is answered
/// with the rows in `results`. The words of its condition: `{"user": {"$inQuery": {"className": "_User", "where":
/// {"$or": [...]}}}}`, whose choices are such as `{"facebookId": {"$in": [...]}}` and `{"objectId": "..."}`.
namespace query {
inline constexpr std::string_view kInclude = "include";
inline constexpr std::string_view kResults = "results";
inline constexpr std::string_view kInQuery = "$inQuery";
inline constexpr std::string_view kWhere = "where";
inline constexpr std::string_view kOr = "$or";
inline constexpr std::string_view kIn = "$in";
}  // namespace query

/// The parameters of `getHelpers`.
struct HelperWish {
  /// The `facebookId`s of those who helped within the cool-down.
  std::vector<std::string> ignoreList;
  /// The `facebookId`s of the player's friends.
  std::vector<std::string> facebookList;
  std::int64_t minXp = 0;
  std::int64_t maxXp = 0;

  static constexpr auto fieldList() {
    using namespace fields;
    return std::tuple{sent(&HelperWish::ignoreList, "ignoreList"), sent(&HelperWish::facebookList, "facebookList"),
                      sent(&HelperWish::minXp, "minXp"), sent(&HelperWish::maxXp, "maxXp")};
  }
};

/// The parameters of `inviteFriends`: the code that the player entered, the inviter's `username`.
struct Invitation {
  std::string inviteCode;

  static constexpr auto fieldList() {
    using namespace fields;
    return std::tuple{sent(&Invitation::inviteCode, "inviteCode")};
  }
};

}  // namespace wire
