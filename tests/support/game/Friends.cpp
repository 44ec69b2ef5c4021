/*
 * Links the player through the game's own login, and marks bosses as beaten straight in the
 * database.
 */
#include "support/game/Friends.h"

#include "game/db/DbManager.h"
#include "game/online/FacebookHelper.h"
#include "game/online/ParseHelper.h"

namespace game {

std::string linkAs(GameRig& rig, const std::string& name) {
  // The answer is in place before the login starts, so a name sheet opened during it does not wait
  // for the test.
  rig.phone.socialSheets.names.alwaysAnswer(name);
  rig.game().facebook.loginToParse(false, rig.stage().root(), [](const auto&) {});
  if (!rig.waitUntil([&] { return rig.db().isFacebookLogin(); })) throw std::runtime_error(name + " was not linked.");
  return rig.game().backend.parse.facebookId.value();
}

void completeCountry(GameRig& rig, int country) {
  rig.db().run("UPDATE regionTable SET beatBoss = 1 WHERE country = ? AND location > 0", country);
}

}  // namespace game
