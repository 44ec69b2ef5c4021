#pragma once

// The journal of local changes, `parseCacheTable`: what the backend has yet to be told.
// To change a balance or a stock together with its row, see Ledger.h.

#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "game/db/BackendRecords.h"
#include "wire/Play.h"

namespace game {

class DbManager;

/// A cleared stage, or a country unlocked by a ticket.
using StageResult = wire::StageResult;

/// The stage results that wait in the journal.
struct StageOperations {
  std::vector<StageResult> stageResults;
  /// The journal row of each result, in the same order.
  std::vector<std::int64_t> rowIds;
  std::int64_t lastRowId = 0;
};

/// The journal without its stage results, folded into sums, beside the lists of what the player has right now.
struct ChangeSet {
#define TAMBERLO_CHANGE(Type, kept, wire, change, journalKey) Type change = 0;
  TAMBERLO_ACCOUNT_AMOUNTS(TAMBERLO_CHANGE)
#undef TAMBERLO_CHANGE
  bool trainingComplete = false;
  bool inUseSwitched = false;
  /// By the ingredient's `itemId`.
  std::map<std::string, int> usedQuantity;
  /// The `objectId`s of the dishes drawn.
  std::vector<std::string> newSushi;

  AccountLists lists;

  /// The newest row that went into the set.
  std::int64_t lastRowId = 0;

  bool hasUsedQuantity() const {
    return !usedQuantity.empty();
  }

  /// Pal points, experience, fridge slots and new dishes alone wait for the next set that is sent.
  bool isWorthSending() const {
    return trainingComplete || inUseSwitched || hasUsedQuantity() || usedDiamond != 0 || earnedCoin != 0;
  }
};

/// An amount of the account, as each record that holds it names it.
template <class T>
struct AccountAmount {
  T DbSettings::*kept;
  std::optional<T> UserRecord::*answered;
  T AccountAmounts::*sent;
  /// What the journal added since the last push.
  T ChangeSet::*change;
  /// The member on the wire.
  std::string_view wire;
  std::string_view journalKey;
};

/// The account's amounts, after `TAMBERLO_ACCOUNT_AMOUNTS`.
constexpr auto accountAmounts() {
#define TAMBERLO_AMOUNT(Type, kept, wire, change, journalKey)                                                 \
  AccountAmount<Type>{&DbSettings::kept, &UserRecord::wire, &AccountAmounts::wire, &ChangeSet::change, #wire, \
                      journalKey},
  return std::tuple {
    TAMBERLO_ACCOUNT_AMOUNTS(TAMBERLO_AMOUNT)
  };
#undef TAMBERLO_AMOUNT
}

constexpr void forEachAmount(auto&& visit) {
  std::apply([&](const auto&... amount) { (visit(amount), ...); }, accountAmounts());
}

/// The key of the journal's rows that add to an amount, as `journalKey(&ChangeSet::earnedCoin)`.
template <class T>
constexpr std::string_view journalKey(T ChangeSet::*change) {
  std::string_view key;
  forEachAmount([&](const auto& amount) {
    if constexpr (std::is_same_v<decltype(amount.change), T ChangeSet::*>) {
      if (amount.change == change) key = amount.journalKey;
    }
  });
  return key;
}

namespace journal {
inline constexpr std::string_view kCoin = journalKey(&ChangeSet::earnedCoin);
inline constexpr std::string_view kDiamond = journalKey(&ChangeSet::usedDiamond);
inline constexpr std::string_view kPalPoint = journalKey(&ChangeSet::palPoint);
inline constexpr std::string_view kAddFridge = journalKey(&ChangeSet::addFridge);
inline constexpr std::string_view kUserXp = journalKey(&ChangeSet::userXp);
inline constexpr std::string_view kTrainingComplete = "trainingComplete";
/// An ingredient or a mascot was put in or out of use. The flags themselves travel in the set's lists.
inline constexpr std::string_view kInUseSwitch = "inUseSwitch";
}  // namespace journal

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
void deleteStageOperations(DbManager& db, std::int64_t lastRowId, const std::set<std::int64_t>& kept = {});
void deleteStageOperation(DbManager& db, std::int64_t rowId);

/// A result as it is journalled, and with `withRegionId` as it is submitted.
nlohmann::json toJson(const StageResult& result, bool withRegionId);

}  // namespace game
