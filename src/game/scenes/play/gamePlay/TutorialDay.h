#pragma once

// The first day's lessons. Each stops the day, which goes on when the dish that was taught is served.

#include "game/scenes/play/gamePlay/PlayDay.h"

namespace game {

/// Switches the tutorial on, opens the shop, and has the sensei say hello.
void startTutorialDay(PlayDay& day);

/// The first four customers are where the tutorial's four dishes are dragged to.
void registerDropTarget(PlayDay& day, FriendController& customer);

void teachOnArrival(PlayDay& day);
void teachAfterDeparture(PlayDay& day);

/// For a player who walks out of the lessons: a tutorial left half done would let nothing else be touched.
void abandonTutorial(PlayDay& day);

}  // namespace game
