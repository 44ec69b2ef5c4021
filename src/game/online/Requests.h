#pragma once

// The JSON texts that the game sends to the backend.

#include <optional>
#include <string>
#include <vector>

#include "game/db/Journal.h"

namespace game {

struct FacebookIdentity;
struct NewUser;

/// What one claimed daily reward changes in the user record.
struct DailyRewardClaim {
  int day = 0;
  /// "diamond" or "coin", with the amount gained.
  std::optional<std::string> balance;
  int amount = 0;
};

std::string signUpBody(const NewUser& user);
std::string facebookBody(const FacebookIdentity& identity);

std::string changeSetBody(const ChangeSet& changes);
std::string dailyRewardBody(const DailyRewardClaim& claim);
std::string inviteRewardBody(const std::string& inviteId);
std::string versionBody(const std::string& versionJson);

std::string levelDataParameters(bool isForced);
std::string highScoreParameters(const std::vector<StageResult>& stageResults);
std::string helperParameters(const std::vector<std::string>& ignoreList, const std::vector<std::string>& facebookList,
                             Xp minXp, Xp maxXp);
std::string inviteParameters(const std::string& inviteCode);

/// The rows of the players with these ids, and of the user with this `objectId` unless it is empty.
std::string highScoreCondition(const std::vector<std::string>& facebookIds, const std::string& userId);

}  // namespace game
