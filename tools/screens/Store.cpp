/*
 * Pictures the store with its recipes and decorations, then the ways to refill stamina and get
 * diamonds. tourStore opens the store once, and tourRecipes and tourDecorations carry on in it, so
 * they need it open and leave it open. tourDiamonds is a chain of dialogs in which a button of one
 * picture mostly leads to the next, so its steps cannot change places.
 */
#include "game/db/Queries.h"
#include "game/rules/StaminaHelper.h"
#include "screens/Tours.h"
#include "support/game/Belongings.h"

namespace screens {
namespace {

using namespace game;

void tapAndShoot(GameRig& rig, std::string_view control, const std::string& picture) {
  rig.tapObject(control);
  rig.wait(1200ms);
  rig.shot(picture);
}

void tapAndWait(GameRig& rig, std::string_view control) {
  rig.tapObject(control);
  rig.wait(1200ms);
}

void tourRecipes(GameRig& rig) {
  // One of each rank, by the longest name.
  for (const auto& dishId : rig.db().all<std::string>(
           "SELECT itemId, MAX(LENGTH(name)) FROM dishes WHERE NOT unlocked GROUP BY ranking ORDER BY ranking DESC")) {
    // With MAX in the query, SQLite takes itemId from the row that holds the maximum, which is the
    // longest name of its rank.
    startLearning(rig, dishId);
  }
  startLearning(rig, "nigiri_1");
  startLearning(rig, "nigiri_2");
  rig.wait(20s);
  tapAndShoot(rig, "btn_side_learning", "store_learning");
  // The buttons are looked up anew for each tap, since speeding up one card can take its button
  // away. back() needs at least one to be left.
  for (int card = 0; card < 2; ++card) rig.tap(*rig.objects("speedUpBtn").back());
  rig.wait(2s);
  rig.shot("store_spedUp");
  // Raised before the page of learned dishes opens, so that the page has a dish at its top level
  // beside nigiri_1.
  rig.db().run("UPDATE itemTable SET curLevel = maxLevel WHERE itemId = 'nigiri_2'");
  tapAndShoot(rig, "btn_side_complete", "store_learned");
  tapAndShoot(rig, "nigiri_1", "levelUpSushi");
  tapAndWait(rig, "closeBtn");
}

void tourDecorations(GameRig& rig) {
  // Three groups become owned but only 107 is in use, so the pages can show both states.
  rig.db().run("UPDATE decorationTable SET unlocked = 1 WHERE groupId IN (103, 107, 108)");
  rig.db().run("UPDATE decorationTable SET inUse = 1 WHERE groupId = 107");
  tapAndShoot(rig, "decorationBtn", "store_shop");
  tapAndShoot(rig, "decoration_101_1", "confirmBuy");
  tapAndWait(rig, "learnBtn");
  tapAndShoot(rig, "btn_side_picture", "store_paint");
  tapAndShoot(rig, "btn_side_mascot", "store_mascot");
  const engine::Vec2 centre = rig.stage().screen.center();
  rig.drag(centre + engine::Vec2{150, 0}, centre - engine::Vec2{150, 0});
  rig.wait(1s);
  rig.shot("store_locked");
}

}  // namespace

void tourStore(GameRig& rig) {
  rig.launchToHub();
  // Seven digits try the room that the coin counter has.
  setBalance(rig, Currency::Coin, 1234567);
  setBalance(rig, Currency::Diamond, 100);
  rig.open(scene::storeController);
  rig.wait(400ms);
  rig.shot("store_unrolling");
  rig.wait(1s);
  rig.shot("store");
  tourRecipes(rig);
  tourDecorations(rig);
}

void tourDiamonds(GameRig& rig) {
  rig.launchToHub();
  // Without diamonds the refill cannot be paid for, which is what leads to the getDiamond picture
  // further down.
  setBalance(rig, Currency::Diamond, 0);
  // Adding a whole maximum is enough to fill the stamina from any level.
  rig.game().stamina.addStamina(rig.game().stamina.getMaxStamina());
  rig.open(scene::refillStaminaController);
  rig.wait(500ms);
  rig.shot("refillStamina_full");
  // Leaves the dialog something to refill, unlike in the picture before.
  rig.game().stamina.reduceStamina(13);
  rig.open(scene::refillStaminaController);
  rig.shot("refillStamina");
  tapAndShoot(rig, "inviteBtn", "refillStamina_ask");
  tapAndWait(rig, "closeBtn");
  tapAndShoot(rig, "convertBtn", "refillStamina_buy");
  tapAndShoot(rig, "convertStaminaBtn", "getDiamond");
  tapAndShoot(rig, "okBtn", "iap");
  tapAndShoot(rig, "wasabipack", "iap_pack");
  tapAndWait(rig, "closeBtn");
  const engine::Vec2 centre = rig.stage().screen.center();
  // Each drag goes 400 to the left, and three of them are meant to reach the end of the offers.
  for (int page = 0; page < 3; ++page) rig.drag(centre + engine::Vec2{200, 0}, centre - engine::Vec2{200, 0});
  rig.wait(1s);
  rig.shot("iap_end");
}

}  // namespace screens
