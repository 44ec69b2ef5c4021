#pragma once

// Gives the player of a running game things without playing for them. The backend is told, as it would be.

#include "game/db/Ledger.h"
#include "support/game/GameRig.h"

namespace game {

void setBalance(GameRig& rig, Currency currency, double amount);

/// Starts the learning of a dish as a draw does, and gives its record.
ItemRecord startLearning(GameRig& rig, std::string_view dishId);

/// Teaches dishes and stocks their ingredients until the fridge holds that many kinds, of which the first three are in
/// use. The backend is told of the stock only.
void fillFridge(GameRig& rig, int kinds);

}  // namespace game
