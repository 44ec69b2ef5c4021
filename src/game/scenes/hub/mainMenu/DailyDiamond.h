#pragma once

#include "engine/base/Scope.h"
#include "engine/motion/Timers.h"
#include "game/db/DbSettings.h"
#include "game/scenes/Services.h"

namespace game {

class MainMenuView;

/// The free diamond that can be collected once in 24 hours, and the countdown on its button.
class DailyDiamond {
public:
  DailyDiamond(Services& game, MainMenuView& view);

  void claimDailyDiamond();

private:
  void startDailyDiamondCountdown();
  void showCountdown();
  GameTime secondsLeft() const;

  Services& game_;
  MainMenuView& view_;
  engine::Timer dailyDiamondTimer_;
  engine::Scope scope_;
};

}  // namespace game
