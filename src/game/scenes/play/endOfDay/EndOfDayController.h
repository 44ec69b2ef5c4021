#pragma once

#include "game/scenes/GameScene.h"
#include "game/scenes/play/DayResult.h"
#include "game/scenes/play/endOfDay/EndOfDayView.h"

namespace game {

/// Shows a `DayResult`, and commits it when the player goes on to the hub. Trying again commits nothing.
class EndOfDayController : public GameScene {
public:
  using GameScene::GameScene;

  void createScene() override;
  void willEnterScene() override;
  void enterScene() override;
  void overlayEnded(const std::string& dialog) override;

private:
  bool isCleared() const { return result_.isBossSuccess && result_.totalXp >= result_.region.target; }
  void celebrate();
  void showLevelUp();
  void showDayResult();
  void askForRating();

  void onNextTap();
  void onTryAgainTap();
  void playAgain();

  DayResult result_;
  Ref<EndOfDayView> view_;
  bool levelUpReward_ = false;
  bool isCommitted_ = false;
};

}  // namespace game
