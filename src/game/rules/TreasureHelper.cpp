/*
 * Grades a day's score into a medal for its stage and turns the stored medals into bonus factors.
 * `checkTreasure` writes a medal to the region table only when it is better than the stored one.
 * `getAllTreasureEffects` reads that table again and matches each stage with its treasure in the
 * data tables, so a new medal counts from the next call.
 */
#include "game/rules/TreasureHelper.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/datatables/DataTables.h"
#include "game/db/DbManager.h"
#include "game/db/Queries.h"
#include "game/rules/Logger.h"

namespace game {
namespace {

constexpr int kGold = 3;

/// Bronze takes more than twice the target, and each better medal one target more.
int gradeOf(const TreasureParams& params) {
  // A broken combo costs the medal whatever the score.
  if (params.hasComboBreak) return 0;
  // Starts at gold and steps down until the score exceeds the threshold. With a target of 100, a
  // score of 350 fails 400 but passes 300, for grade 2, while exactly 200 gives none.
  int grade = kGold;
  while (grade > 0 && params.ownSushiXp <= (grade + 1) * params.targetXp) --grade;
  return grade;
}

bool awardsMedals(const DataTables& tables, const std::string& countryId) {
  const auto country = std::ranges::find(tables.region, countryId, &RegionRow::regionId);
  // Only a negative chance rules medals out; a country that the table does not list still awards
  // them.
  return country == tables.region.end() || country->treasureChance >= 0;
}

int fullBonusPercent(const DataTables& tables, TreasureEffect effect) {
  int sum = 0;
  for (const auto& country : tables.treasure) {
    for (const auto& treasure : country.treasures) sum += treasure.effect == effect ? treasure.value : 0;
  }
  return sum;
}

// Two stages with the effect, holding medals 3 and 1, have 4 of 6 possible grades. If the effect's
// treasures sum to 30 percent, the factor is 1 + 4 / 6 * 0.3 = 1.2.
double factorOf(TreasureEffect effect, const std::vector<RegionRecord>& stages, const DataTables& tables) {
  double held = 0, possible = 0;
  for (const auto& stage : stages) {
    const Treasure* treasure = tables.findTreasure(stage.country, stage.treasureId);
    if (!treasure || treasure->effect != effect) continue;
    held += stage.isTreasureCollected;
    possible += kGold;
  }
  // Without a stage that carries the effect the factor is 1, which also avoids dividing by zero.
  return possible > 0 ? 1 + held / possible * fullBonusPercent(tables, effect) * 0.01 : 1;
}

}  // namespace

std::optional<int> checkTreasure(DbManager& db, const DataTables& tables, const TreasureParams& params, Logger& log) {
  // Country 2 and stage 5 give "region_2" for the country and "region_2_5" for the stage.
  const std::string countryId = "region_" + std::to_string(params.countryId);
  const auto stage = getRegion(db, countryId + "_" + std::to_string(params.stageId));
  const int grade = awardsMedals(tables, countryId) ? gradeOf(params) : 0;
  // An equal or worse grade ends here, so replaying a stage cannot lower its medal.
  if (!stage || grade <= stage->isTreasureCollected) return std::nullopt;
  db.run("UPDATE regionTable SET isTreasureCollected = ? WHERE regionId = ?", grade, stage->regionId);
  log.info("medal " + std::to_string(grade) + " on " + stage->regionId);
  return grade;
}

TreasureEffects getAllTreasureEffects(DbManager& db, const DataTables& tables) {
  const auto stages = db.all<RegionRecord>("SELECT * FROM regionTable WHERE treasureId > 0");
  return {.fasterCustomer = factorOf(TreasureEffect::FasterCustomer, stages, tables),
          .moreMoney = factorOf(TreasureEffect::MoreMoney, stages, tables),
          .moreTime = factorOf(TreasureEffect::MoreTime, stages, tables)};
}

}  // namespace game
