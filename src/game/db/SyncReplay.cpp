/*
 * Rebuilds the local progress from the backend's record and then replays the changes that the
 * record does not contain yet. Two kinds of data are treated differently: balances and stock are
 * sums, so a change must be counted exactly once, while flags and levels are set outright and can
 * be written again. restoreProgress ties the steps together in one transaction, inside which
 * replaceData and applyChanges open their own, so Transaction has to allow nesting.
 */
#include "game/db/SyncReplay.h"

#include <fmt/format.h>

#include "game/db/DbManager.h"

namespace game {
namespace {

/// Raises the flags of the entries' rows.
template <class Entry>
void mark(DbManager& db, const FlagRows& rows, const std::vector<Entry>& entries) {
  // Table and column names cannot be bound and go into the text; the key is bound. With a
  // keyPrefix of "x_", entry 7 marks the row "x_7".
  const std::string update = fmt::format("UPDATE {} SET {} = 1 WHERE {} = ?", rows.table, rows.flag, rows.key);
  for (const Entry& entry : entries) db.run(update, fmt::format("{}{}", rows.keyPrefix, entry));
}

template <class Entry>
const std::vector<Entry>* entriesOf(const std::optional<std::vector<Entry>>& answered) {
  // Null means that the backend gave no answer, and the local list then stays. An empty list is an
  // answer and clears it. The pointer refers into the argument, which must outlive it.
  return answered ? &*answered : nullptr;
}

template <class Entry>
const std::vector<Entry>* entriesOf(const std::vector<Entry>& answered) {
  return &answered;
}

/// Puts the backend's whole list in the place of the saved game's, where the saved game keeps it.
void replaceList(DbManager& db, const auto& list, const UserRecord& user) {
  const auto* entries = entriesOf(user.*list.answered);
  if (!list.kept || !entries) return;
  const FlagRows& rows = *list.kept;
  // Lowering comes first, or it would wipe the flags that mark raises. Without a replaced
  // condition nothing is lowered and the list only adds.
  if (!rows.replaced.empty())
    db.run(fmt::format("UPDATE {} SET {} = 0 WHERE {}", rows.table, rows.flag, rows.replaced));
  mark(db, rows, *entries);
}

void markLearned(DbManager& db, const std::vector<SushiLevel>& levels) {
  for (const auto& [objectId, level] : levels) {
    db.run("UPDATE itemTable SET learned = 1, curLevel = ? WHERE parseId = ?", level, objectId);
  }
}

void markOwned(DbManager& db, const std::vector<OwnedDeco>& decorations) {
  for (const auto& [itemId, inUse] : decorations) {
    db.run("UPDATE decorationTable SET unlocked = 1, inUse = ? WHERE itemId = ?", inUse, itemId);
  }
}

void markOwned(DbManager& db, const std::vector<OwnedIngredient>& ingredients) {
  for (const auto& owned : ingredients) {
    db.run("UPDATE itemTable SET unlocked = 1, learned = 1, inUse = ? WHERE type = 'ingredient' AND itemId = ?",
           owned.inUse, owned.id);
  }
}

// A negative count takes from the stock, which stops at 0: 3 in stock and a count of -5 leave 0.
// Because of that floor, the order of several changes can matter.
void raiseStock(DbManager& db, const std::string& itemId, int count) {
  db.run("UPDATE itemTable SET quantity = MAX(0, quantity + ?) WHERE type = 'ingredient' AND itemId = ?", count,
         itemId);
}

/// What the record lacks was not replaced, so it still holds its changes and must not get them a second time.
ChangeSet undoneBy(const UserRecord& user, ChangeSet changes) {
  // If the local balance is 150 with a waiting 50 already in it and the record has no balance, it
  // must stay 150; replaying the change would make it 200.
  forEachAmount([&](const auto& amount) {
    if (!(user.*amount.answered)) changes.*amount.change = 0;
  });
  if (!user.ownedIngredient) changes.usedQuantity.clear();
  return changes;
}

/// The lists of a set that will not be sent are no newer than the record's.
ChangeSet waitingChanges(DbManager& db) {
  ChangeSet waiting = getAllOperations(db);
  if (!waiting.isWorthSending()) {
    waiting.lists = {};
  }
  return waiting;
}

}  // namespace

void replaceBalances(DbSettings& settings, const UserRecord& user) {
  // A balance of 0 in the record is an answer and replaces the local one; only an absent balance
  // keeps it.
  forEachAmount(
      [&](const auto& amount) { settings.*amount.kept = (user.*amount.answered).value_or(settings.*amount.kept); });
}

void replaceData(DbManager& db, const UserRecord& user) {
  const Transaction transaction(db);
  replaceBalances(db.dbSettings, user);
  if (user.ownedIngredient) {
    // Stock is zeroed so that raiseStock, which adds, ends at exactly the record's q. Ingredients
    // that the record does not list stay locked and empty.
    db.run("UPDATE itemTable SET quantity = 0, inUse = 0, learned = 0, unlocked = 0 WHERE type = 'ingredient'");
    markOwned(db, *user.ownedIngredient);
    for (const auto& owned : *user.ownedIngredient) raiseStock(db, owned.id, owned.q);
  }
  if (user.ownedDeco) {
    db.run("UPDATE decorationTable SET unlocked = 0, inUse = 0");
    markOwned(db, *user.ownedDeco);
  }
  if (user.sushiLevel) {
    // Relies on the temp view dishes, which openSavedGame creates on the connection.
    db.run("UPDATE itemTable SET learned = 0, curLevel = 1 WHERE itemId IN (SELECT itemId FROM dishes)");
    markLearned(db, *user.sushiLevel);
  }
  forEachAddedList([&](const auto& list) { replaceList(db, list, user); });
}

void applyChanges(DbManager& db, const ChangeSet& changes) {
  const Transaction transaction(db);
  forEachAmount([&](const auto& amount) { db.set(amount.kept, db.dbSettings.*amount.kept + changes.*amount.change); });
  mark(db, *addedList(&UserRecord::learnedSushi).kept, changes.newSushi);
  markOwned(db, changes.lists.ownedDeco);
  markOwned(db, changes.lists.ownedIngredient);
  for (const auto& [itemId, count] : changes.usedQuantity) raiseStock(db, itemId, count);
  markLearned(db, changes.lists.sushiLevel);
}

void restoreProgress(DbManager& db, const UserRecord& user, const std::optional<ChangeSet>& pushed) {
  const Transaction transaction(db);
  // The order is that of time. A record of 100 coins, 20 pushed and -5 waiting give 115, and where
  // both sets name the same decoration, the later inUse stands.
  const ChangeSet waiting = waitingChanges(db);
  replaceData(db, user);
  if (pushed) applyChanges(db, undoneBy(user, *pushed));
  applyChanges(db, undoneBy(user, waiting));
}

}  // namespace game
