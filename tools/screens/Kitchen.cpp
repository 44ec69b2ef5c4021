/*
 * Pictures the screens around the kitchen: the gacha, the fridge, the treasures, the library and
 * the sensei. The tours first put the database or the game's state into the shape they want, then
 * open a screen, mostly through visit, and go on by tapping objects by name. Screens read what was
 * set before they opened, so the setup comes first.
 */
#include "game/db/Queries.h"
#include "game/scenes/SceneParams.h"
#include "game/ui/Ui.h"
#include "screens/Tours.h"
#include "support/game/Belongings.h"

namespace screens {

using namespace game;

namespace {

void visit(GameRig& rig, std::string_view screen, const std::string& shot) {
  rig.open(screen);
  rig.wait(2s);
  rig.shot(shot);
}

}  // namespace

void tourGacha(GameRig& rig) {
  rig.launchToHub();
  rig.state().hasDailyGacha = true;
  visit(rig, scene::gachaController, "gacha");
  rig.tapObject("diamondBtn");
  const std::pair<engine::Millis, const char*> moments[] = {
      {700ms, "1token"}, {1400ms, "2toss"}, {2400ms, "3capsule"}, {600ms, "4open"}, {2400ms, "5reward"}};
  // Each delay counts from the picture before: the capsule is shot about 4.5 s after the tap, 700
  // + 1400 + 2400 ms.
  for (const auto& [delay, moment] : moments) {
    rig.wait(delay);
    rig.shot(std::string("gacha_") + moment);
  }
  rig.tap(rig.stage().screen.center());
  rig.wait(300ms);
  rig.shot("gacha_6stow");
  // Lets the reward be stowed before the next button is tapped.
  rig.wait(1700ms);

  rig.db().run("UPDATE itemTable SET unlocked = 1, learned = 1");
  rig.tapObject("palPointBtn");
  rig.wait(8s);
  rig.shot("gacha_ingredient");
}

void tourFridge(GameRig& rig) {
  rig.launchToHub();
  fillFridge(rig, 11);
  visit(rig, scene::fridgeController, "fridge");
  visit(rig, scene::confirmExpandController, "confirmExpand");
  // Puts the gacha behind the dialog in place of the fridge, so that the sell button has to lead
  // to the fridge.
  rig.open(scene::gachaController);
  rig.open(scene::expandFridgeController, ExpandFridgeParams{2});
  rig.wait(1s);
  rig.shot("expandFridge");
  rig.tapObject("sellBtn");
  rig.wait(2s);
  rig.shot("fridge_sell");
}

void tourFridgeRefill(GameRig& rig) {
  rig.launchToHub();
  fillFridge(rig, 5);
  visit(rig, scene::fridgeController, "fridge");
  // Objects on the shelf are named by item id. front() needs at least one ingredient in the
  // database.
  rig.tapObject(getAllIngredients(rig.db()).front().itemId);
  rig.wait(1s);
  rig.shot("buyIngredient");
}

void tourTreasure(GameRig& rig) {
  rig.launchToHub();
  // Integer division spreads the states 0 to 3 in pairs: rowids 1 to 8 get 0, 1, 1, 2, 2, 3, 3, 0.
  rig.db().run("UPDATE regionTable SET isTreasureCollected = rowid / 2 % 4");
  visit(rig, scene::treasureController, "treasure");
  rig.tapObject("korea");
  rig.drag({400, 170}, {200, 170}, 100ms);
  rig.wait(1s);
  rig.shot("treasure_later");
}

void tourLibrary(GameRig& rig) {
  rig.launchToHub();
  fillFridge(rig, 7);
  visit(rig, scene::libraryController, "library");
}

void tourSensei(GameRig& rig) {
  rig.launchToHub();
  rig.tap(*rig.game().ui.frameGroup.senseiPhotoGroup);
  rig.wait(2s);
  rig.shot("sensei");
  rig.tapObject("sensei_2");
  rig.wait(1s);
  rig.shot("sensei_hire");
}

}  // namespace screens
