#pragma once

#include <any>
#include <utility>

#include "game/db/BackendRecords.h"

namespace game {

/// What the scenes share. A dialog leaves its answer here and hides; the screen beneath takes it when the dialog has
/// ended.
struct SceneState {
  /// The signed-in player's record; absent in a run that has not synced.
  std::optional<UserRecord> loginUser;

  /// The short name of the dialog shown, for the dialogs that announce themselves.
  std::string overlayName;

  /// Where the out-of-diamonds dialog and the diamond shop lead back to, and with what.
  std::string iapReturnScene;
  std::any iapReturnParams;

  // The hub's choices.
  std::optional<RegionRecord> selectedCountry;
  std::optional<RegionRecord> selectedSubRegion;
  bool hasDailyGacha = false;
  bool hasDailyReward = false;

  // The play day and its dialogs.
  int currentStage = 0;
  bool resumeGame = false;
  bool endGame = false;
  bool continuePlay = false;
  bool quitPlay = false;
  bool refill = false;
  bool notRefill = false;
  bool challenge = false;
  bool notEnoughDiamond = false;
  std::optional<Booster> useBooster;

  // The low-ingredient warning.
  bool continueGame = false;
  bool goGacha = false;
  bool goFridge = false;

  // The hub's dialogs.
  bool enterTut = false;

  // The kitchen's and the shop's dialogs.
  bool successExpand = false;
  bool successPurchase = false;
  bool successRestore = false;
  bool getDiamond = false;
  bool upgrade = false;
  std::optional<DecorationRecord> purchasedItem, purchasedMascot;

  /// The grade that follows `purchasedItem`; absent after the last of its group.
  std::optional<DecorationRecord> nextUpgradeItem;

  // The friends' dialogs.
  std::optional<HelperRecord> selectedHelper;
  bool skip = false;
  bool loginToFacebook = false;
  bool inviteFriends = false;

  /// The helpers who have been borrowed in this run, and are offered no more in it.
  std::vector<std::string> droppedHelpers;

  /// The `refName` of the country whose ticket was bought.
  std::optional<std::string> unlockCountry;
};

/// Reads an answer and clears it: `if (take(state.resumeGame)) ...`.
template <class Answer>
Answer take(Answer& answer) {
  return std::exchange(answer, Answer{});
}

}  // namespace game
