/*
 * Sets up hub situations for tests: stage progress is written straight to the database and
 * registered as results, while the other steps act on the running game and then wait a fixed time
 * for it to settle.
 */
#include "support/game/HubSteps.h"

#include "game/db/Journal.h"
#include "game/online/FacebookHelper.h"
#include "game/online/ParseHelper.h"

namespace game {

void clearStages(GameRig& rig, int country, int lastLocation, double share) {
  DbManager& db = rig.db();
  const Transaction transaction(db);
  for (const auto& stage : db.all<RegionRecord>(
           "SELECT * FROM regionTable WHERE country = ? AND location <= ? AND NOT beatBoss", country, lastLocation)) {
    // A target of 2000 with a share of 1.5 gives 3000, stored as currentMax and also registered as
    // newXp.
    const double score = stage.target * share;
    db.run("UPDATE regionTable SET beatBoss = 1, currentMax = ? WHERE regionId = ?", score, stage.regionId);
    registerStageResult(db, {.regionId = stage.regionId, .newXp = score});
  }
}

void enterCountry(GameRig& rig, std::string_view regionId) {
  rig.tapObject(regionId);
  rig.wait(1s);
}

void linkAccount(GameRig& rig, const std::string& playerName) {
  rig.phone.socialSheets.names.alwaysAnswer(playerName);
  rig.tapObject("facebookLoginBtn");
  rig.wait(3500ms);
}

void askChefs(GameRig& rig, AppRequestKind kind, int count) {
  const auto& friends = rig.game().backend.parse.friendIds;
  // Needs 0 <= count <= friendIds.size(), as the range is cut by iterator arithmetic.
  rig.phone.socialSheets.recipients.alwaysAnswer({friends.begin(), friends.begin() + count});
  rig.game().facebook.sendAppRequest(kind, engine::Scope());
  rig.wait(500ms);
}

}  // namespace game
