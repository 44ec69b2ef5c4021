#pragma once

#include <functional>

#include "game/scenes/GameScene.h"
#include "game/scenes/hub/mainMenu/DailyDiamond.h"
#include "game/scenes/hub/mainMenu/HubAccount.h"
#include "game/scenes/hub/mainMenu/Invitations.h"
#include "game/scenes/hub/mainMenu/Newsletter.h"
#include "game/scenes/hub/mainMenu/StageChoice.h"

namespace game {

/// The hub: the screen that a run starts on and that every other leads back to. It is built once and never purged, so
/// its clocks, and its answers to the HUD's buttons, serve the other screens too.
class MainMenuController : public GameScene {
public:
  MainMenuController(engine::Stage& stage, Services& game);

  void createScene() override;
  void enterScene() override;
  void exitScene() override;
  void overlayEnded(const std::string& dialog) override;
  void onBackKey() override;

private:
  void wireSideMenu();
  void wireHud();
  /// The action of a button, which runs with the button's sound when the tutorial allows it.
  std::function<void()> gated(const DisplayObject& control, std::function<void()> action);
  void goTo(std::string_view screenName, Millis time = 500ms);
  void startStamina();

  void runHubIntro();
  void greet();
  void showSocialPromptOnce();
  void logIn();
  void showHud();

  // What follows each dialog is in DialogAnswers.cpp.
  void afterDailyReward();
  void afterLoginInvitation();
  void afterLikeFollow();
  void afterTutorialConfirmation();
  void afterTicketRequest();
  void afterWarning();
  void afterHelperSelection();
  void afterStaminaRefill();
  void afterFridgeExpansion();
  void afterDiamondShop();

  bool isFirstTimePlayer_;
  /// Since the application was last suspended.
  bool socialPromptShown_ = false;
  MainMenuView& view_;
  HubAccount account_{game, view_};
  StageChoice stages_{game, view_, account_};
  DailyDiamond dailyDiamond_{game, view_};
  Newsletter newsletter_{game, view_};
  Invitations invitations_{game, view_};
};

}  // namespace game
