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

  /// The day's one clock. Every timer, tween and animation of the day runs on it, its view's and its guests' too, and
  /// stands still while the day is paused. What goes on in a pause is marked with `runThroughPauses()`, and is only
  /// what shows what has happened and decides nothing: the restaurant's scenery and mascot, the guests' faces and the
  /// parts that they show and put away, the serving board, the sign on an empty container, and the messages, popups
  /// and stamps over the day, but for a boss's introduction. Besides, only the moment from stopping the day to its
  /// dialog or its result goes on (`whileStopped`). The dialogs, the pause dialog among them, the tutorial's lessons
  /// and the doors are not the day's.
  engine::TimerManager timers;

  GamePlayView& view;
  SushiTableController table;

  /// Shows the balances of coins and diamonds.
  void refreshBank() const;

  /// Counts the countdown off on the day's clock, gives `show` each step and runs `onOut` once nothing is left.
  void countDown(Countdown& countdown, std::function<void(Millis)> show, std::function<void()> onOut);

  /// Runs `then` after `delay`, even though the day has been stopped meanwhile.
  void whileStopped(Millis delay, std::function<void()> then);

  /// Sends a design event about the stage.
  void track(std::string eventId, double value) const;

  /// Stops everything for good.
  void end();

private:
  /// Held so that no customer's pictures are read from the disk twice, and made ready while the day loads, as the
  /// frame in which a guest first comes would come late.
  std::vector<ImageSheet> customerSheets_;
};

}  // namespace game
