/*
 * Takes dishes through their training, in step with the database. A timer step first reloads the
 * queue if the file was switched, then corrects completion times that lie too far ahead, and last
 * completes at most one due dish. Completion announces the dish before it marks the dish and its
 * ingredient as learned.
 */
#include "game/rules/ItemTrainer.h"

#include <algorithm>
#include <utility>

#include "game/db/DbManager.h"
#include "game/db/Journal.h"
#include "game/db/Queries.h"
#include "game/rules/GameClock.h"

namespace game {

ItemTrainer::ItemTrainer(DbManager& db, const GameClock& clock, engine::Timers& timers)
    : db_(db), clock_(clock), timers_(timers) {
  db_.fileChanged.connect(scope_, [this] { isOfAnotherFile_ = true; });
}

void ItemTrainer::instantLearn(std::string_view itemId) {
  followFile();
  const auto dish = std::ranges::find(items_, itemId, &ItemRecord::itemId);
  if (dish == items_.end()) return;
  Transaction transaction(db_);
  const GameTime now = clock_.getTime();
  db_.run("UPDATE itemTable SET completionTime = ? WHERE itemId = ?", now, itemId);
  // The queue follows only a successful save, so the two cannot disagree about when the dish is
  // due.
  if (transaction.commit()) dish->completionTime = now;
}

void ItemTrainer::startTimer() {
  // A timer that exists is resumed, as a second one would double the steps.
  if (trainingTimer_.active()) return trainingTimer_.resume();
  trainingTimer_ = timers_.every(scope_, 1s, [this] { trainingStep(); });
}

void ItemTrainer::followFile() {
  if (std::exchange(isOfAnotherFile_, false)) items_ = getTrainingItems(db_);
}

void ItemTrainer::trainingStep() {
  followFile();
  const GameTime now = clock_.getTime();
  // A later completion was set while the clock stood further on.
  for (ItemRecord& dish : items_) {
    // A dish that takes 60 seconds but is due in 500 is set to be due in 60.
    if (dish.completionTime - now <= dish.waitingTime) continue;
    db_.run("UPDATE itemTable SET completionTime = ? WHERE itemId = ?", now + dish.waitingTime, dish.itemId);
    dish.completionTime = now + dish.waitingTime;
  }
  const auto due = std::ranges::find_if(items_, [&](const ItemRecord& dish) { return dish.completionTime <= now; });
  if (due == items_.end()) return;
  // Taken out of the queue before it is announced, so a listener that queues another dish cannot
  // invalidate it.
  const ItemRecord dish = std::move(*due);
  items_.erase(due);
  trainingComplete(dish);
}

void ItemTrainer::trainingComplete(const ItemRecord& dish) {
  learning.emit(dish);
  const Transaction transaction(db_);
  const bool hasRoom = getInUseIngredientCount(db_) < kMaxIngredientsInUse;
  db_.run("UPDATE itemTable SET learned = 1 WHERE itemId = ?", dish.itemId);
  // An ingredient already in use stays so even when there is no room for another.
  db_.run("UPDATE itemTable SET unlocked = 1, learned = 1, inUse = inUse OR ? WHERE itemId = ?", hasRoom,
          dish.ingredient);
  registerOperation(db_, journal::kTrainingComplete, "true");
}

}  // namespace game
