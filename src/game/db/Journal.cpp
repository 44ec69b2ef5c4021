/*
 * Appends local changes as key and value rows to one table, and reads them back in id order for
 * sending. Rows with "region" in their key are stage results and stay separate; the others are
 * summed into one change set. Both readers report the last row id they saw, which the delete
 * functions take as their upper bound, so the "region" test must stay the same in reading and
 * deleting.
 */
#include "game/db/Journal.h"

#include <fmt/format.h>

#include <cmath>

#include "game/db/DbManager.h"
#include "game/db/RecordIo.h"

namespace game {
namespace {

struct OperationRecord {
  std::int64_t id = 0;
  /// What changed: a balance, an ingredient, a dish's `objectId` or a stage's `regionId`.
  std::string itemId;
  std::string value;

  static OperationRecord fromRow(const sqlite::Row& row) { return readRecord<OperationRecord>(row); }

  static constexpr auto fieldList() {
    using fields::stored;
    // `id` lacks the `kContent` part that `registerOperation` asks for, so the insert leaves the
    // numbering to SQLite.
    return std::tuple{stored(&OperationRecord::id, "id"), stored(&OperationRecord::itemId, "itemId", part::kContent),
                      stored(&OperationRecord::value, "value", part::kContent)};
  }
};

std::int64_t wholeOf(std::optional<double> number) {
  // Rounds towards minus infinity: 2.7 gives 2 and -2.5 gives -3. A missing number counts as 0.
  return static_cast<std::int64_t>(std::floor(number.value_or(0)));
}

/// Adds the row's number to the amount that its key names; false when it names none.
bool foldAmount(ChangeSet& changes, std::string_view key, std::optional<double> number) {
  bool isAmount = false;
  forEachAmount([&](const auto& amount) {
    using T = std::remove_reference_t<decltype(changes.*amount.change)>;
    if (key != amount.journalKey) return;
    isAmount = true;
    // Coins are fractional; the other amounts are counted whole.
    if constexpr (std::is_floating_point_v<T>) {
      changes.*amount.change += number.value_or(0);
    } else {
      changes.*amount.change += static_cast<T>(wholeOf(number));
    }
  });
  return isAmount;
}

// The order of the tests matters: amounts, fixed keys, ingredients, and last a drawn dish, known
// by a value that is no number, such as "new". The row id is noted first, so `lastRowId` also
// covers a row that matches nothing.
void fold(ChangeSet& changes, const OperationRecord& operation) {
  const std::string& key = operation.itemId;
  const std::optional<double> number = parseNumber(operation.value);
  changes.lastRowId = operation.id;
  if (foldAmount(changes, key, number)) return;
  if (key == journal::kTrainingComplete) {
    changes.trainingComplete = true;
  } else if (key == journal::kInUseSwitch) {
    changes.inUseSwitched = true;
  } else if (key.find("ingredient") != std::string::npos) {
    // Rows of one ingredient add up: 3 and -1 give 2. With 2 and -2 an entry of 0 remains, and
    // `hasUsedQuantity` still reports it.
    changes.usedQuantity[key] += static_cast<int>(wholeOf(number));
  } else if (!number) {
    changes.newSushi.push_back(key);
  }
}

std::vector<OwnedDeco> getAllDeco(DbManager& db) {
  std::vector<OwnedDeco> owned;
  for (const auto& decoration : db.all<DecorationRecord>("SELECT * FROM decorationTable WHERE unlocked = 1")) {
    owned.push_back({decoration.itemId, decoration.inUse});
  }
  return owned;
}

std::vector<SushiLevel> getAllSushiData(DbManager& db) {
  std::vector<SushiLevel> levels;
  for (const auto& dish : db.all<ItemRecord>("SELECT * FROM dishes WHERE learned = 1")) {
    levels.push_back({dish.parseId, dish.curLevel});
  }
  return levels;
}

std::optional<StageResult> decodeStageResult(const OperationRecord& operation) {
  // An empty list makes `at(0)` throw, which `decodeJson` turns into no result, just as it does
  // for text that is no JSON.
  return decodeJson(operation.value, [&](const Json& value) {
    // A country's result is stored inside a list of one.
    const Json& entry = value.is_array() ? value.at(0) : value;
    StageResult result;
    readSent(entry, result);
    // A country's entry repeats it; a stage's has only the key.
    result.regionId = operation.itemId;
    return result;
  });
}

}  // namespace

void registerOperation(DbManager& db, std::string_view key, std::string_view value) {
  const OperationRecord operation{.itemId = std::string(key), .value = std::string(value)};
  db.write(sqlite::inserter("parseCacheTable", storedColumns(operation, part::kContent)));
}

void registerOperation(DbManager& db, std::string_view key, double value) {
  // The shortest text that reads back as the same double is written, so 0.1 is stored as "0.1" and
  // fractions of coins survive.
  registerOperation(db, key, fmt::to_string(value));
}

void registerStageResult(DbManager& db, const StageResult& result) {
  registerOperation(db, result.regionId, toText(toJson(result, false)));
}

void registerCountryUnlock(DbManager& db, const std::string& regionId) {
  registerOperation(db, regionId, toText(Json::array({toJson({.regionId = regionId, .newXp = 1}, true)})));
}

void registerNewSushi(DbManager& db, const ItemRecord& dish) {
  registerOperation(db, dish.parseId, "new");
}

void registerInUseSwitch(DbManager& db) {
  registerOperation(db, journal::kInUseSwitch, "true");
}

ChangeSet getAllOperations(DbManager& db) {
  ChangeSet changes;
  for (const auto& operation :
       db.all<OperationRecord>("SELECT * FROM parseCacheTable WHERE NOT instr(itemId, 'region') ORDER BY id")) {
    fold(changes, operation);
  }
  // These lists show the present state and are not built from rows, so they are filled even when
  // the journal is empty.
  changes.lists = {getAllDeco(db), getOwnedIngredients(db), getAllSushiData(db)};
  return changes;
}

StageOperations getStageOperations(DbManager& db) {
  StageOperations waiting;
  for (const auto& operation :
       db.all<OperationRecord>("SELECT * FROM parseCacheTable WHERE instr(itemId, 'region') ORDER BY id")) {
    if (auto result = decodeStageResult(operation)) {
      waiting.stageResults.push_back(std::move(*result));
      waiting.rowIds.push_back(operation.id);
    }
    // Moves past an unreadable row too, so `deleteStageOperations` can clear it although `rowIds`
    // does not name it.
    waiting.lastRowId = operation.id;
  }
  return waiting;
}

std::vector<OwnedIngredient> getOwnedIngredients(DbManager& db) {
  std::vector<OwnedIngredient> owned;
  for (const auto& ingredient : db.all<ItemRecord>("SELECT * FROM ingredients WHERE quantity > 0")) {
    owned.push_back({ingredient.itemId, ingredient.quantity, ingredient.inUse});
  }
  return owned;
}

void deleteUserOperations(DbManager& db, std::int64_t lastRowId) {
  db.run("DELETE FROM parseCacheTable WHERE NOT instr(itemId, 'region') AND id <= ?", lastRowId);
}

void deleteStageOperations(DbManager& db, std::int64_t lastRowId, const std::set<std::int64_t>& kept) {
  // The kept ids travel as one JSON parameter, so the SQL is the same for each set. With
  // `lastRowId` 6 and `kept` {4}, stage rows up to 6 go, except 4; an empty set becomes "[]" and
  // spares none.
  db.run(
      "DELETE FROM parseCacheTable WHERE instr(itemId, 'region') AND id <= ? AND id NOT IN "
      "(SELECT value FROM json_each(?))",
      lastRowId, Json(kept).dump());
}

void deleteStageOperation(DbManager& db, std::int64_t rowId) {
  // The key test leaves the row alone if the id belongs to a summed operation.
  db.run("DELETE FROM parseCacheTable WHERE instr(itemId, 'region') AND id = ?", rowId);
}

Json toJson(const StageResult& result, bool withRegionId) {
  Json entry = sentJson(result);
  // The journal row already has the region as its key, and `decodeStageResult` puts it back from
  // there.
  if (!withRegionId) entry.erase(std::string(fields::wireName(&StageResult::regionId)));
  return entry;
}

}  // namespace game
