#pragma once

#include "backend/Context.h"
#include "backend/accounts/User.h"

namespace backend {

/// Keeps, for each stage or country among the results, the player's best score and whether its boss was ever beaten.
void submitHighScores(const Context& context, const User& user, const Json& stageResults);

/// The rows of the players and chefs whom a leaderboard's condition names by `objectId` or `facebookId`.
Json queryHighScores(const Context& context, const Json& condition, bool includeUser);

}  // namespace backend
