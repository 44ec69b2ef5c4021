#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/db/AccountAmounts.h"
#include "sqlite/Fields.h"

namespace game {

/// A second of the game clock, counted from the epoch.
using GameTime = std::int64_t;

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
#define TAMBERLO_KEPT(Type, kept, wire, change, journalKey) Type kept = 0;
  TAMBERLO_ACCOUNT_AMOUNTS(TAMBERLO_KEPT)
#undef TAMBERLO_KEPT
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

  /// The account's amounts, each stored under the name of its member.
  static constexpr auto amountFields() {
#define TAMBERLO_KEPT(Type, kept, wire, change, journalKey) fields::stored(&DbSettings::kept, "settings." #kept),
    return std::tuple {
      TAMBERLO_ACCOUNT_AMOUNTS(TAMBERLO_KEPT)
    };
#undef TAMBERLO_KEPT
  }

  /// The members of the JSON object in the column `settings`.
  static constexpr auto fieldList() {
    using fields::stored;
    return std::tuple_cat(amountFields(),
                          std::tuple{
                              stored(&DbSettings::totalStamina, "settings.totalStamina"),
                              stored(&DbSettings::staminaEndTime, "settings.staminaEndTime"),
                              stored(&DbSettings::isFirstTimeRun, "settings.isFirstTimeRun"),
                              stored(&DbSettings::v1BreakingChange, "settings.v1BreakingChange"),
                              stored(&DbSettings::defaultUsername, "settings.defaultUsername"),
                              stored(&DbSettings::defaultPassword, "settings.defaultPassword"),
                              stored(&DbSettings::facebookLogin, "settings.facebookLogin"),
                              stored(&DbSettings::pendingPush, "settings.pendingPush"),
                              stored(&DbSettings::pendingClaims, "settings.pendingClaims"),
                              stored(&DbSettings::language, "settings.language"),
                              stored(&DbSettings::soundState, "settings.soundState"),
                              stored(&DbSettings::musicState, "settings.musicState"),
                              stored(&DbSettings::enterTime, "settings.enterTime"),
                              stored(&DbSettings::appRunCount, "settings.appRunCount"),
                              stored(&DbSettings::isAdRemoved, "settings.isAdRemoved"),
                              stored(&DbSettings::isSushiPackActivated, "settings.isSushiPackActivated"),
                              stored(&DbSettings::isFacebookLiked, "settings.isFacebookLiked"),
                              stored(&DbSettings::isTwitterLiked, "settings.isTwitterLiked"),
                              stored(&DbSettings::ranTut, "settings.ranTut"),
                              stored(&DbSettings::continueCount, "settings.continueCount"),
                              stored(&DbSettings::dailyDiamondEndTime, "settings.dailyDiamondEndTime"),
                              stored(&DbSettings::lastFreeGachaDateTime, "settings.lastFreeGachaDateTime"),
                              stored(&DbSettings::hasFirstTimeIngredient, "settings.hasFirstTimeIngredient"),
                              stored(&DbSettings::inviteTickets, "settings.inviteTickets"),
                              stored(&DbSettings::answeredRequests, "settings.answeredRequests"),
                          });
  }
};

std::string encodeSettings(const DbSettings& settings);

/// Nothing when the text is not a settings record.
std::optional<DbSettings> decodeSettings(std::string_view text);

}  // namespace game
