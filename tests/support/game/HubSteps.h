#pragma once

// Steps through the hub, and the progress that its map shows.

#include "game/online/SocialRecords.h"
#include "support/game/GameRig.h"

namespace game {

/// Marks a country's stages up to that number as cleared, with a score of so many times their target, and tells the
/// backend. The map shows it when the country is next entered.
void clearStages(GameRig& rig, int country, int lastLocation, double share = 1);

/// Taps the country in the middle of the map, and waits until its stages are at rest.
void enterCountry(GameRig& rig, std::string_view regionId = "region_1");

/// Links the account by the hub's login button, and waits until the toasts have gone.
void linkAccount(GameRig& rig, const std::string& playerName);

/// Asks that many of the neighbouring chefs, who answer with the gift at once. It is fetched at the next launch.
void askChefs(GameRig& rig, AppRequestKind kind, int count);

}  // namespace game
