/*
 * Holds the string keys that tie a scene's definition to the calls that open it. `defineScene`
 * registers a controller under one of these constants, and `showOverlay` or a stored return name
 * refers to it by the same text. Using the constant on both sides turns a misspelling into a
 * compile error instead of a key that matches nothing.
 */
#pragma once

#include <string_view>

/// The full names by which screens and dialogs ask for each other.
namespace game::scene {

// The last parts are distinct across both groups below, so a name stays unambiguous after
// `shortName` has dropped its prefix. A new entry has to keep that up.
inline constexpr std::string_view mainMenuController = "scenes.normal.controllers.mainMenuController";
inline constexpr std::string_view gamePlayController = "scenes.normal.controllers.gamePlayController";
inline constexpr std::string_view endOfDayController = "scenes.normal.controllers.endOfDayController";
inline constexpr std::string_view storeController = "scenes.normal.controllers.storeController";
inline constexpr std::string_view gachaController = "scenes.normal.controllers.gachaController";
inline constexpr std::string_view fridgeController = "scenes.normal.controllers.fridgeController";
inline constexpr std::string_view libraryController = "scenes.normal.controllers.libraryController";
inline constexpr std::string_view treasureController = "scenes.normal.controllers.treasureController";
inline constexpr std::string_view senseiController = "scenes.normal.controllers.senseiController";

// From here on the middle part is `overlay` instead of `normal`.
inline constexpr std::string_view gamePauseController = "scenes.overlay.controllers.gamePauseController";
inline constexpr std::string_view continueController = "scenes.overlay.controllers.continueController";
inline constexpr std::string_view inGameBoosterController = "scenes.overlay.controllers.inGameBoosterController";
inline constexpr std::string_view confirmFightSpecialBossController =
    "scenes.overlay.controllers.confirmFightSpecialBossController";
inline constexpr std::string_view refillIngredientsController =
    "scenes.overlay.controllers.refillIngredientsController";
inline constexpr std::string_view warningController = "scenes.overlay.controllers.warningController";
inline constexpr std::string_view settingsController = "scenes.overlay.controllers.settingsController";
// The controller reads its message from `AnnouncementParams` as it builds the scene, so it has to
// be opened with them.
inline constexpr std::string_view announcementController = "scenes.overlay.controllers.announcementController";
inline constexpr std::string_view tutorialConfirmationController =
    "scenes.overlay.controllers.tutorialConfirmationController";
inline constexpr std::string_view sushiController = "scenes.overlay.controllers.sushiController";
inline constexpr std::string_view dailyRewardController = "scenes.overlay.controllers.dailyRewardController";
inline constexpr std::string_view confirmBuyController = "scenes.overlay.controllers.confirmBuyController";
inline constexpr std::string_view buyIngredientController = "scenes.overlay.controllers.buyIngredientController";
inline constexpr std::string_view expandFridgeController = "scenes.overlay.controllers.expandFridgeController";
inline constexpr std::string_view confirmExpandController = "scenes.overlay.controllers.confirmExpandController";
inline constexpr std::string_view levelUpSushiController = "scenes.overlay.controllers.levelUpSushiController";
inline constexpr std::string_view iapController = "scenes.overlay.controllers.iapController";
// `GameScene::offerDiamonds` fills `iapReturnScene` and `iapReturnParams` before it opens this
// one. Code that opens it directly has to see to those two itself.
inline constexpr std::string_view getDiamondController = "scenes.overlay.controllers.getDiamondController";
inline constexpr std::string_view refillStaminaController = "scenes.overlay.controllers.refillStaminaController";
inline constexpr std::string_view selectHelperController = "scenes.overlay.controllers.selectHelperController";
inline constexpr std::string_view requestTicketController = "scenes.overlay.controllers.requestTicketController";
inline constexpr std::string_view loginFacebookController = "scenes.overlay.controllers.loginFacebookController";
inline constexpr std::string_view likeFollowController = "scenes.overlay.controllers.likeFollowController";

/// A name without its prefix, such as "iapController".
constexpr std::string_view shortName(std::string_view fullName) {
  // In "scenes.overlay.controllers.iapController" the last dot is at index 26, so the result
  // starts at 27. Without a dot, `rfind` gives `npos`, adding 1 wraps to 0, and the whole name
  // comes back. The result is a view into the argument's characters and must not outlive them;
  // `Dialog::announce` copies it into a string.
  return fullName.substr(fullName.rfind('.') + 1);
}

}  // namespace game::scene
