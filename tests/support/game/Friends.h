#pragma once

// Puts a launched game's player among friends.

#include "support/game/GameRig.h"

namespace game {

/// Three of the chefs whom every server begins with.
inline constexpr const char* kChefs[] = {"100000000000001", "100000000000002", "100000000000003"};

/// Links an identity of that display name, behind the screens' backs, and gives its id.
std::string linkAs(GameRig& rig, const std::string& name);

/// Marks every boss of the country as beaten.
void completeCountry(GameRig& rig, int country);

}  // namespace game
