#pragma once

#include <span>
#include <string_view>

#include "support/game/GameRig.h"

namespace screens {

/// A walk through a few screens. It is given a game that is installed and not yet launched, and calls `shot` at
/// whatever is worth a look.
struct Tour {
  std::string_view name;
  void (*walk)(game::GameRig&);

  /// The edition that it is walked in.
  std::string_view edition = "world";
};

std::span<const Tour> allTours();

/// The phones and the tablet in both languages, as options for a rig that walks the tour.
std::vector<game::RigOptions> viewsOf(const Tour& tour);

void tourDoors(game::GameRig& rig);
void tourAccountRenewed(game::GameRig& rig);

// The play day.
void tourTutorialDay(game::GameRig& rig);
void tourCooking(game::GameRig& rig);
void tourRestaurants(game::GameRig& rig);
void tourGamePlay(game::GameRig& rig);
void tourDayDialogs(game::GameRig& rig);
void tourEndOfDay(game::GameRig& rig);

// The hub.
void tourMap(game::GameRig& rig);
void tourHubTutorial(game::GameRig& rig);
void tourDailyDiamond(game::GameRig& rig);
void tourNewsletter(game::GameRig& rig);
void tourInvitations(game::GameRig& rig);
void tourDailyReward(game::GameRig& rig);
void tourTutorialConfirmation(game::GameRig& rig);
void tourSettings(game::GameRig& rig);
void tourAnnouncement(game::GameRig& rig);
void tourSushi(game::GameRig& rig);

// The kitchen and the shops.
void tourStore(game::GameRig& rig);
void tourDiamonds(game::GameRig& rig);
void tourGacha(game::GameRig& rig);
void tourFridge(game::GameRig& rig);
void tourFridgeRefill(game::GameRig& rig);
void tourTreasure(game::GameRig& rig);
void tourLibrary(game::GameRig& rig);
void tourSensei(game::GameRig& rig);

// Friends.
void tourSocialPrompts(game::GameRig& rig);
void tourSelectHelper(game::GameRig& rig);
void tourRequestTicket(game::GameRig& rig);
void tourSocialSheets(game::GameRig& rig);

}  // namespace screens
