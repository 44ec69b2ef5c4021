#pragma once

#include "game/scenes/GameScene.h"

namespace game {

/// The collection of every dish in play, from which those already drawn can be opened.
class LibraryController : public GameScene {
public:
  using GameScene::GameScene;

  void createScene() override;
  void onBackKey() override;
};

}  // namespace game
