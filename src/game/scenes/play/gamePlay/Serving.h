#pragma once

// What a served dish scores, and how a combo grows and breaks.

#include "game/scenes/play/gamePlay/PlayDay.h"

namespace game {

/// A guest has begun to eat a dish of that serving price.
void onSushiServed(PlayDay& day, FriendController& customer, int price);

void onCustomerEmotion(PlayDay& day, FriendController& customer, Emotion emotion);

/// The target is the customer who refused a dish, or the dustbin.
void onServeMistake(PlayDay& day, const DisplayObject& target);

void onIngredientTouched(PlayDay& day, IngredientContainer& container);

/// Ends the combo without counting that as a break.
void resetCombo(PlayDay& day);

}  // namespace game
