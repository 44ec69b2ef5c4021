#pragma once

// The ordinary course of a day: customers walk in, pay and leave, the clock runs out, and the shop closes.

#include "game/scenes/play/gamePlay/PlayDay.h"

namespace game {

/// Makes the customers who wait at the door.
void fillPool(PlayDay& day);

/// The boss waits at the door, as a new customer does.
FriendController& createBoss(PlayDay& day, std::string kind, FriendController::Boss boss);

/// The seat of the bosses and of the tutorial's customers.
void sendToMiddleSeat(PlayDay& day, FriendController& guest);

void destroyAllCustomers(PlayDay& day);

/// Starts the walk-in and the clock, unless they have been started.
void startDay(PlayDay& day);

/// Opens the shop again, with a full clock.
void continueDay(PlayDay& day);

/// Sends the customers home, and turns the seconds left into score.
void startBonusTime(PlayDay& day);

/// With the shop empty or a fight over: brings the boss, offers to continue, or goes to the day's result.
void checkEndOfDay(PlayDay& day);

/// Lengthens the day.
void addOperationTime(PlayDay& day, int seconds);

/// A day that is left in its first seconds costs nothing.
void chargeStaminaLater(PlayDay& day);

}  // namespace game
