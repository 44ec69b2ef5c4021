#pragma once

// Steps through the kitchen's screens, by the taps and drags of a player.

#include "support/game/GameRig.h"

namespace game {

/// On the hub: goes back from a country's stages to the map of countries, beside which the side menu stands.
void showSideMenu(GameRig& rig);

/// From the hub: taps the HUD's store button or the capsule machine's button, and waits until the screen is at rest.
void openStore(GameRig& rig);
void openCapsuleMachine(GameRig& rig);

/// From the store: taps its fridge tab.
void openFridge(GameRig& rig);

/// Taps the back button, and waits until that screen is in front with no dialog over it.
void leaveFor(GameRig& rig, std::string_view screen);

/// Waits until no screen or dialog is on its way in or out.
void settle(GameRig& rig);

/// Waits until the control is shown and its board has come to rest, and taps it. False when it never shows.
bool press(GameRig& rig, std::string_view name, engine::Millis limit = 5s);

/// What a tap on a bag of the capsule machine comes to.
enum class DrawOutcome { drawn, fridgeFull, outOfDiamonds, refused };

/// Taps a bag, "diamondBtn" or "palPointBtn"; a reward is sent away once it may be.
DrawOutcome drawOnce(GameRig& rig, std::string_view bag);

/// Drags the store's strip of cards until the card of that name stands inside it. False when there is none.
bool bringCardIntoSight(GameRig& rig, std::string_view name);

/// The store's recipes: taps the diamond button of a dish being learned, or a learned dish and the level-up dialog's
/// button. Each is on the list that the store shows.
void speedUp(GameRig& rig, std::string_view dishId);
void levelUp(GameRig& rig, std::string_view dishId);

/// Taps the card of a decoration on the store's list, and the buy dialog's button.
void buyDecoration(GameRig& rig, std::string_view itemId);

/// Turns the fridge's pages until the card of that ingredient is shown. False when the fridge has none.
bool showFridgeCard(GameRig& rig, std::string_view itemId);

/// Taps the tick of an ingredient's card, which puts it in use or out of use.
void tapInUseSwitch(GameRig& rig, std::string_view itemId);

/// Holds the card of an ingredient until the fridge begins selling, and taps the card's delete button.
void sellFromFridge(GameRig& rig, std::string_view itemId);

/// Taps the fridge's expand button and the dialog's.
void expandFridge(GameRig& rig);

/// In the out-of-diamonds dialog: goes on to the diamond shop, buys a pack there, which the store delivers at once,
/// and goes back to where the dialog was opened.
void buyDiamondsWhenShort(GameRig& rig, std::string_view productId);

/// In the diamond shop: taps a pack, which the store delivers at once.
void buyDiamondPack(GameRig& rig, std::string_view productId);

}  // namespace game
