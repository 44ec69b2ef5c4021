#pragma once

#include "game/scenes/GameScene.h"
#include "game/scenes/play/gamePlay/PlayDay.h"

namespace game {

/// The screen of a play day. It plays one day, of the stage in `selectedSubRegion`, and is purged before the next.
class GamePlayController : public GameScene {
public:
  using GameScene::GameScene;

  void createScene() override;
  void willEnterScene() override;
  void enterScene() override;
  void exitScene() override;
  void overlayBegan(const std::string& dialog) override;
  void overlayEnded(const std::string& dialog) override;
  void onBackKey() override;

  const PlayDay& day() const { return *day_; }
  PlayDay& day() { return *day_; }

private:
  std::optional<PlayDay> day_;
};

}  // namespace game
