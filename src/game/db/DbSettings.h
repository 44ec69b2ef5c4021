#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// A second of the game clock, counted from the epoch.
using GameTime = std::int64_t;

/// Experience outgrows 32 bits at level 68.
using Xp = std::int64_t;

enum class SwitchState { On, Off };

/// A change set that was sent to the backend and not yet answered. It is saved so that even after a restart the same
/// update goes out under the same id, and the backend counts it once.
struct PendingPush {
  std::string requestId;
  std::string userId;
  std::string body;
  /// The newest journal row that the set was folded from.
  std::int64_t lastRowId = 0;

  bool operator==(const PendingPush&) const = default;
};

/// A reward that the player has, and of which the backend has not yet said that it knows. It is saved for the same
/// reason.
struct PendingClaim {
  std::string requestId;
  /// Empty for a claim that was made while nobody was signed in.
  std::string userId;
  std::string body;

  bool operator==(const PendingClaim&) const = default;
};

/// The player's settings record, stored as one JSON object.
struct DbSettings {
  double totalCoin = 0;
  int totalDiamond = 0;
  int totalPalPoint = 0;
  int totalFridgeSlot = 0;
  Xp userXp = 0;
  int totalStamina = 0;
  /// When the next stamina point is due; absent until the stamina rules first run.
  std::optional<GameTime> staminaEndTime;

  /// True until the first sync with the backend.
  bool isFirstTimeRun = false;
  /// True once the forced full fetch of the game data has run.
  bool v1BreakingChange = false;
  /// The anonymous account, and also the player's invite code.
  std::optional<std::string> defaultUsername;
  /// Found only in records of earlier versions; the next login moves it to the credential storage.
  std::optional<std::string> defaultPassword;
  bool facebookLogin = false;
  std::optional<PendingPush> pendingPush;
  std::vector<PendingClaim> pendingClaims;

  std::optional<std::string> language;
  SwitchState soundState = SwitchState::On;
  SwitchState musicState = SwitchState::On;

  /// The rating prompt's counter.
  std::optional<int> enterTime;
  /// Suspensions since the hub was first shown.
  int appRunCount = 0;
  bool isAdRemoved = false;
  bool isSushiPackActivated = false;
  bool isFacebookLiked = false;
  bool isTwitterLiked = false;

  /// The completed tutorial steps.
  std::vector<int> ranTut;
  std::optional<int> continueCount;
  std::optional<GameTime> dailyDiamondEndTime;
  std::optional<GameTime> lastFreeGachaDateTime;
  /// A new player's gift of ingredients has been given.
  bool hasFirstTimeIngredient = false;
  /// The friends who sent a country ticket.
  std::vector<std::string> inviteTickets;
  /// The friends' requests that have been answered, or whose gift was taken, and which the social network may still
  /// hold because their deletion failed.
  std::vector<std::string> answeredRequests;

  bool operator==(const DbSettings&) const = default;
};

std::string encodeSettings(const DbSettings& settings);

/// Nothing when the text is not a settings record.
std::optional<DbSettings> decodeSettings(std::string_view text);

}  // namespace game
