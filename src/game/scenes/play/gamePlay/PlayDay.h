#pragma once

// One day of one stage. Its rules are functions over it, in five files: the shop's course in Shop.cpp, dishes and
// combos in Serving.cpp, the fights in Bosses.cpp, pauses and dialogs in Interruptions.cpp, and the first day's
// lessons in TutorialDay.cpp.

#include "engine/motion/TimerManager.h"
#include "game/scenes/Services.h"
#include "game/scenes/play/gamePlay/DayState.h"
#include "game/scenes/play/table/SushiTableController.h"
#include "game/scenes/play/view/GamePlayView.h"

namespace game {

/// The day's state with the objects that act it out. It is the scope of the day's timers and callbacks.
struct PlayDay : engine::Scope {
  /// Sets up the stage that the hub has chosen, and draws it into `parent`.
  PlayDay(Group& parent, Services& game, std::optional<HelperRecord> helper);

  Services& game;
  DayState state;

  /// Whatever runs on these stands still while the day is paused.
  engine::TimerManager timers;

  GamePlayView& view;
  SushiTableController table;

  /// Shows the balances of coins and diamonds.
  void refreshBank() const;

  /// Sends a design event about the stage.
  void track(std::string eventId, double value) const;

  /// Stops everything for good.
  void end();

private:
  /// Held so that no customer's pictures are read from the disk twice.
  std::vector<ImageSheet> customerSheets_;
};

}  // namespace game
