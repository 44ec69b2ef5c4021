/*
 * Tells whether a day's experience would raise the player's level, and writes a finished day to
 * the database under one transaction.
 */
#include "game/scenes/play/endOfDay/EndOfDayModel.h"

#include "game/config/LevelDesign.h"
#include "game/db/DbManager.h"
#include "game/db/Journal.h"
#include "game/db/Ledger.h"
#include "game/rules/LevelHelper.h"

namespace game {
namespace {

void setRegionMaxXp(DbManager& db, const std::string& regionId, double xp) {
  // SQLite's max with two arguments gives NULL if either is NULL, so coalesce lets a region
  // without a best take its first one. A best of 500 stays 500 after a day of 300.
  db.run("UPDATE regionTable SET currentMax = max(coalesce(currentMax, 0), ?) WHERE regionId = ?", xp, regionId);
}

void setBossSuccess(DbManager& db, const std::string& regionId) {
  db.run("UPDATE regionTable SET beatBoss = 1 WHERE regionId = ?", regionId);
}

}  // namespace

std::optional<int> isUserUpLevel(const DbManager& db, double xp) {
  const int level = getLevelByXp(db.getUserXp() + static_cast<Xp>(xp));
  return level > getPlayerLevel(db) ? std::optional(level) : std::nullopt;
}

void commitDayResult(DbManager& db, const LevelDesign& levelDesign, const DayResult& result, int levelUpDiamonds) {
  const Transaction transaction(db);
  StageResult stageResult{
      .regionId = result.region.regionId, .newXp = result.totalXp, .beatSpecialBoss = result.isSpecialBossSuccess};
  if (result.helper && !result.helper->fakeHelper) {
    stageResult.helperId = result.helper->objectId;
    earn(db, Currency::PalPoint, levelDesign.friendPalPoint);
  }
  // Without a beaten boss the day registers no stage result and earns no experience, while the
  // friend points, the level-up diamonds and the region's best are still written.
  if (result.isBossSuccess) {
    registerStageResult(db, stageResult);
    setBossSuccess(db, stageResult.regionId);
    earnXp(db, result.totalXp);
    if (result.isSpecialBossSuccess) earn(db, Currency::Diamond, levelDesign.beatSpecialBossDiamond);
  }
  earn(db, Currency::Diamond, levelUpDiamonds);
  setRegionMaxXp(db, stageResult.regionId, result.totalXp);
}

}  // namespace game
