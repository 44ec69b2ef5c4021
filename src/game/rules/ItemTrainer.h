#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/motion/Timers.h"
#include "game/db/Records.h"

namespace game {

class DbManager;
class GameClock;

/// The queue of dishes being learned. Each second it completes the first dish whose time has come. The queue is not
/// saved: the hub fills it again from `getTrainingItems`, and so does the queue itself once another file is open.
class ItemTrainer {
public:
  ItemTrainer(DbManager& db, const GameClock& clock, engine::Timers& timers);

  /// Announces a dish just before it is marked as learned.
  engine::Signal<const ItemRecord&> learning;

  /// Queues a dish whose `completionTime` is already stored.
  void trainItem(ItemRecord dish) { items_.push_back(std::move(dish)); }

  /// Makes a queued dish due now, and stores that. Call it inside the transaction that charges for it.
  void instantLearn(std::string_view itemId);

  void startTimer();
  void pauseTimer() { trainingTimer_.pause(); }

private:
  /// After a switch of files the queue holds the old file's dishes, so its next use takes those of the new file. Not
  /// the switch itself: the new file is filled after it is opened, in the same event.
  void followFile();
  void trainingStep();
  void trainingComplete(const ItemRecord& dish);

  DbManager& db_;
  const GameClock& clock_;
  engine::Timers& timers_;
  std::vector<ItemRecord> items_;
  bool isOfAnotherFile_ = false;
  engine::Timer trainingTimer_;
  engine::Scope scope_;
};

}  // namespace game
