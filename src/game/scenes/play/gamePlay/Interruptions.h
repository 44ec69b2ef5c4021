#pragma once

// How the day stops and starts as a whole, and what it makes of its dialogs' answers.

#include "game/scenes/play/gamePlay/PlayDay.h"

namespace game {

/// Stops the day's clock: the countdown, the guests, the bars, and all else of the day that decides something.
void pauseDay(PlayDay& day);
void resumeDay(PlayDay& day);

/// Pauses with the pause dialog, unless the day is paused already.
void pauseDayWithDialog(PlayDay& day);
void onPauseTap(PlayDay& day);

/// Stops the day and the player's hand, slides a message through, and then goes on.
void interruptWith(PlayDay& day, std::string_view message, std::function<void()> then);

/// The reason is a text key.
void offerContinue(PlayDay& day, std::string_view reason);
void offerRefill(PlayDay& day, IngredientContainer& container);

/// Bonus time takes no input, except in a dialog over it.
void setBonusTime(PlayDay& day, bool isBonusTime);

void onDialogBegan(PlayDay& day);

/// Takes the answer of the dialog of that full name.
void onDialogEnded(PlayDay& day, std::string_view name);

}  // namespace game
