#include "game/db/Journal.h"

#include <fmt/format.h>

#include <cmath>

#include "game/db/DbManager.h"
#include "game/db/Json.h"

namespace game {
namespace {

struct OperationRecord {
  std::int64_t id;
  std::string itemId;
  std::string value;

  static OperationRecord fromRow(const sqlite::Row& row) {
    return {row.get<std::int64_t>("id"), row.get<std::string>("itemId"), row.get<std::string>("value")};
  }
};

void fold(ChangeSet& changes, const OperationRecord& operation) {
  const std::string& key = operation.itemId;
  const std::optional<double> number = parseNumber(operation.value);
  const auto whole = static_cast<std::int64_t>(std::floor(number.value_or(0)));
  if (key == journal::kDiamond) {
    changes.usedDiamond += static_cast<int>(whole);
  } else if (key == journal::kCoin) {
    changes.earnedCoin += number.value_or(0);
  } else if (key == journal::kPalPoint) {
    changes.palPoint += static_cast<int>(whole);
  } else if (key == journal::kAddFridge) {
    changes.addFridge += static_cast<int>(whole);
  } else if (key == journal::kUserXp) {
    changes.userXp += whole;
  } else if (key == journal::kTrainingComplete) {
    changes.trainingComplete = true;
  } else if (key == journal::kInUseSwitch) {
    changes.inUseSwitched = true;
  } else if (key.find("ingredient") != std::string::npos) {
    changes.usedQuantity[key] += static_cast<int>(whole);
  } else if (!number) {
    changes.newSushi.push_back(key);
  }
  changes.lastRowId = operation.id;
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
  return decodeJson(operation.value, [&](const Json& value) {
    // A country's result is stored inside a list of one.
    const Json& entry = value.is_array() ? value.at(0) : value;
    StageResult result{.regionId = operation.itemId};
    readRequired(entry, "newXp", result.newXp);
    readOptional(entry, "beatBoss", result.beatBoss);
    readOptional(entry, "beatSpecialBoss", result.beatSpecialBoss);
    readOptional(entry, "helperId", result.helperId);
    return result;
  });
}

}  // namespace

void registerOperation(DbManager& db, std::string_view key, std::string_view value) {
  db.run("INSERT INTO parseCacheTable (itemId, value) VALUES (?, ?)", key, value);
}

void registerOperation(DbManager& db, std::string_view key, double value) {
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
  changes.ownedDeco = getAllDeco(db);
  changes.ownedIngredient = getOwnedIngredients(db);
  changes.sushiLevel = getAllSushiData(db);
  return changes;
}

StageOperations getStageOperations(DbManager& db) {
  StageOperations waiting;
  for (const auto& operation :
       db.all<OperationRecord>("SELECT * FROM parseCacheTable WHERE instr(itemId, 'region') ORDER BY id")) {
    if (auto result = decodeStageResult(operation)) waiting.stageResults.push_back(std::move(*result));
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

void deleteStageOperations(DbManager& db, std::int64_t lastRowId) {
  db.run("DELETE FROM parseCacheTable WHERE instr(itemId, 'region') AND id <= ?", lastRowId);
}

Json toJson(const StageResult& result, bool withRegionId) {
  Json entry{{"newXp", result.newXp}, {"beatBoss", result.beatBoss}};
  if (result.beatSpecialBoss) entry["beatSpecialBoss"] = true;
  if (result.helperId) entry["helperId"] = *result.helperId;
  if (withRegionId) entry["regionId"] = result.regionId;
  return entry;
}

}  // namespace game
