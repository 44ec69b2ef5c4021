#pragma once

// The journal of local changes, `parseCacheTable`: what the backend has yet to be told.
// To change a balance or a stock together with its row, see Ledger.h.

#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/db/BackendRecords.h"
#include "wire/Play.h"

namespace game {

class DbManager;

namespace journal {
inline constexpr std::string_view kCoin = "coin";
inline constexpr std::string_view kDiamond = "diamond";
inline constexpr std::string_view kPalPoint = "palPoint";
inline constexpr std::string_view kAddFridge = "addFridge";
inline constexpr std::string_view kUserXp = "userXp";
inline constexpr std::string_view kTrainingComplete = "trainingComplete";
/// An ingredient or a mascot was put in or out of use. The flags themselves travel in the set's lists.
inline constexpr std::string_view kInUseSwitch = "inUseSwitch";
}  // namespace journal

/// A cleared stage, or a country unlocked by a ticket.
using StageResult = wire::StageResult;

/// The stage results that wait in the journal.
struct StageOperations {
  std::vector<StageResult> stageResults;
  std::int64_t lastRowId = 0;
};

/// The journal without its stage results, folded into sums, beside three lists of what the player has right now.
struct ChangeSet {
  int usedDiamond = 0;
  double earnedCoin = 0;
  int palPoint = 0;
  int addFridge = 0;
  Xp userXp = 0;
  bool trainingComplete = false;
  bool inUseSwitched = false;
  /// By the ingredient's `itemId`.
  std::map<std::string, int> usedQuantity;
  /// The `objectId`s of the dishes drawn.
  std::vector<std::string> newSushi;

  std::vector<OwnedDeco> ownedDeco;
  std::vector<OwnedIngredient> ownedIngredient;
  std::vector<SushiLevel> sushiLevel;

  /// The newest row that went into the set.
  std::int64_t lastRowId = 0;

  bool hasUsedQuantity() const { return !usedQuantity.empty(); }

  /// Pal points, experience, fridge slots and new dishes alone wait for the next set that is sent.
  bool isWorthSending() const {
    return trainingComplete || inUseSwitched || hasUsedQuantity() || usedDiamond != 0 || earnedCoin != 0;
  }
};

/// Appends one row. The caller makes the same change locally, in the same transaction.
void registerOperation(DbManager& db, std::string_view key, std::string_view value);
void registerOperation(DbManager& db, std::string_view key, double value);

void registerStageResult(DbManager& db, const StageResult& result);
void registerCountryUnlock(DbManager& db, const std::string& regionId);
void registerNewSushi(DbManager& db, const ItemRecord& dish);
/// Without it a switch alone would never be sent, and the next sync would put back the backend's flags.
void registerInUseSwitch(DbManager& db);

ChangeSet getAllOperations(DbManager& db);
StageOperations getStageOperations(DbManager& db);

/// Every ingredient in stock, as the backend lists them.
std::vector<OwnedIngredient> getOwnedIngredients(DbManager& db);

/// These delete what the backend has accepted; rows appended since stay.
void deleteUserOperations(DbManager& db, std::int64_t lastRowId);
void deleteStageOperations(DbManager& db, std::int64_t lastRowId);

/// A result as it is journalled, and with `withRegionId` as it is submitted.
nlohmann::json toJson(const StageResult& result, bool withRegionId);

}  // namespace game
