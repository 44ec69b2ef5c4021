#pragma once

// The fights that end a day on which the target was reached.

#include "game/scenes/play/gamePlay/PlayDay.h"

namespace game {

/// Clears the board and brings the stage's boss.
void startBossPhase(PlayDay& day);

/// From here on the stage counts as beaten only if the special boss is beaten too.
void startSpecialBoss(PlayDay& day);

void onBossSeated(PlayDay& day, FriendController& boss);
void onBossComboBreak(PlayDay& day);

/// Records the outcome, and goes on to the special boss or to the end of the day.
void onBossLeft(PlayDay& day, const FriendController& boss);

/// After a paid continue: the boss is content again, and a time bar starts afresh.
void continueBoss(PlayDay& day);

/// The fight's time stops, and its bar goes.
void stopBossTime(PlayDay& day);

}  // namespace game
