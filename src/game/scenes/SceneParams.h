#pragma once

// The params of the scenes that are opened from another area. A scene that only its own area opens keeps its params
// in its own header.

#include <functional>
#include <map>

#include "game/db/BackendRecords.h"
#include "game/online/ParseResult.h"

namespace game {

struct GamePlayParams {
  std::optional<HelperRecord> helper;
};

struct WarningParams {
  /// No ingredient is left; otherwise some are low.
  bool noIngredient = false;
};

struct RefillStaminaParams {
  /// Hears of a login that a request to friends had to make on its way.
  OnResult<UserRecord> callback;
};

struct RequestTicketParams {
  /// Hears of a login that the request to friends had to make on its way.
  OnResult<UserRecord> onLogin;
};

struct ExpandFridgeParams {
  /// How many kinds the fridge holds beyond its slots.
  int exceedQuantity = 0;
};

struct SushiParams {
  ItemRecord sushi;
};

/// The friends' and the player's own results, by stage.
using Leaderboards = std::map<std::string, std::vector<HighScore>, std::less<>>;

struct SelectHelperParams {
  Leaderboards allLeaderboards;
  std::string subRegionId;
  std::vector<HelperRecord> selectedHelpers;

  /// The `facebookId`s of those who helped within the cool-down.
  std::vector<std::string> ignoredHelpers;
};

enum class SocialPlatform { Facebook, Twitter };

struct LikeFollowParams {
  SocialPlatform platform = SocialPlatform::Facebook;
};

}  // namespace game
