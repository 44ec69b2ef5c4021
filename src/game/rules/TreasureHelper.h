#pragma once

// Stage medals: how a day earns one, and the bonuses that all of them together bring.

#include <optional>

namespace game {

struct DataTables;
class DbManager;
class Logger;

/// What a day reports for its grading.
struct TreasureParams {
  bool hasComboBreak = false;
  /// The score earned with the player's own ingredients, not a helper's.
  double ownSushiXp = 0;
  double targetXp = 0;
  int countryId = 0;
  int stageId = 0;
};

/// Factors of 1 or more. The first is a speed: walking and eating times are divided by it.
struct TreasureEffects {
  double fasterCustomer = 1;
  double moreMoney = 1;
  double moreTime = 1;
};

/// Grades a cleared day from 1 (bronze) to 3 (gold). When that beats the stage's medal, stores it, logs it and gives
/// it.
std::optional<int> checkTreasure(DbManager& db, const DataTables& tables, const TreasureParams& params, Logger& log);

/// Each effect's bonus grows with the medals on the stages that carry it, up to the sum of its treasures' values.
TreasureEffects getAllTreasureEffects(DbManager& db, const DataTables& tables);

}  // namespace game
