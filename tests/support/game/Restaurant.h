#pragma once

// Fits out a player's restaurant without playing for it. The backend is not told.

#include "support/game/GameRig.h"

namespace game {

/// Puts every decoration of a country in use, at that grade or at its best below it, and one of its mascots.
void decorate(GameRig& rig, int country, int grade = 4);

/// Fills the twelve containers with plenty for a nigiri each, and gives a helper who brings three more.
HelperRecord fillTable(GameRig& rig);

}  // namespace game
