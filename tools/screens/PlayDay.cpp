/*
 * Pictures a day of play: the restaurants at rising grades, a whole day up to its boss, the
 * dialogs around it and the results at its end. Most of it goes through a Player, who enters a
 * stage with the helper that fillTable returns. To catch passing effects, a tour plays until a
 * text or an object shows and then waits a fixed time. The results need no play, as they are
 * opened with a DayResult made by hand.
 */
#include "game/db/Queries.h"
#include "game/scenes/SceneParams.h"
#include "game/scenes/play/DayResult.h"
#include "game/ui/Display.h"
#include "screens/Tours.h"
#include "support/game/Player.h"
#include "support/game/Restaurant.h"

namespace screens {
namespace {

using namespace game;

void shootAfter(GameRig& rig, Millis time, const std::string& name) {
  rig.wait(time);
  rig.shot(name);
}

void showResult(GameRig& rig, const DayResult& result) {
  // Going to the hub first means that the scene purged is not the one on show. Without the purge,
  // a second result could meet the scene that the first one left.
  rig.open(scene::mainMenuController);
  rig.scenes().purgeScene(scene::endOfDayController);
  rig.open(scene::endOfDayController, result);
}

}  // namespace

void tourRestaurants(GameRig& rig) {
  rig.launchToHub();
  const HelperRecord helper = fillTable(rig);
  Player player(rig);
  for (int country = 1; country <= 4; ++country) {
    const std::string stage = "region_" + std::to_string(country) + "_8";
    for (const int grade : {0, 2, 4}) {
      // Grade 0 is the country before any decorating, so the grades have to rise within each
      // country.
      if (grade > 0) decorate(rig, country, grade);
      rig.open(scene::mainMenuController);
      player.enterStage(stage, helper);
      rig.scenes().hideOverlay();
      rig.wait(1s);
      rig.object("banner").remove();  // Nobody has come in yet, and now nothing hides the wall.
      rig.shot("restaurant_" + getRegion(rig.db(), stage)->refName + "_" + std::to_string(grade));
    }
  }
}

void tourGamePlay(GameRig& rig) {
  rig.launchToHub();
  decorate(rig, 1);
  // Changed before the stage is entered, so that the day starts with it. The wait for the bonus
  // time below ends only if the player reaches this target.
  rig.db().run("UPDATE regionTable SET target = 9000 WHERE regionId = 'region_1_10'");
  Player player(rig);
  player.enterStage("region_1_10", fillTable(rig));
  player.answerDialog();
  shootAfter(rig, 800ms, "gamePlay_start");
  rig.wait(10s);
  player.playUntil([&] { return rig.shows("payment"); });
  shootAfter(rig, 400ms, "gamePlay");
  player.playUntil([&] { return rig.showsText(rig.text("targetcompletebonustime")); });
  shootAfter(rig, 1380ms, "gamePlay_bonus");
  // The waits follow the order of the day, bonus time, warning and then boss, and each one keeps
  // the player serving until its text shows.
  player.playUntil([&] { return rig.showsText(rig.text("incomingboss")); });
  rig.shot("gamePlay_bossWarning");
  player.playUntil([&] { return rig.showsText(rig.text("go")); });
  shootAfter(rig, 400ms, "gamePlay_go");
  player.playUntil([&] { return rig.shows("comboBar"); });
  player.cook("rice");
  player.throwDishAway();
  shootAfter(rig, 200ms, "gamePlay_boss");
}

void tourDayDialogs(GameRig& rig) {
  rig.launchToHub();
  rig.open(scene::warningController);
  shootAfter(rig, 1s, "warning");
  rig.open(scene::warningController, WarningParams{.noIngredient = true});
  shootAfter(rig, 1s, "warning_noIngredient");

  Player(rig).enterStage("region_1_8", fillTable(rig));
  shootAfter(rig, 1500ms, "inGameBooster");
  rig.tapObject("extratime");
  shootAfter(rig, 1s, "inGameBooster_chosen");
  rig.tapObject("startBtn");
  rig.wait(6s);
  rig.tapObject("pauseBtn");
  shootAfter(rig, 100ms, "gamePause");
  for (const auto dialog :
       {scene::continueController, scene::refillIngredientsController, scene::confirmFightSpecialBossController}) {
    rig.open(dialog);
    const std::string_view name = scene::shortName(dialog);
    // Cuts the ending "Controller" off the picture's name. A name without it stays whole, since
    // rfind then returns npos and substr takes everything.
    shootAfter(rig, 1s, std::string(name.substr(0, name.rfind("Controller"))));
  }
}

void tourEndOfDay(GameRig& rig) {
  rig.launchToHub();
  DayResult result{.totalXp = 1480, .dailyEarning = 960, .region = getRegion(rig.db(), "region_1_10").value()};
  showResult(rig, result);
  shootAfter(rig, 2s, "endOfDay_failed");

  result.totalXp = 128450;
  result.dailyEarning = 18240;
  result.isBossSuccess = true;
  // Copies totalXp, so it has to come after the new value, 128450, is set. The region stays as it
  // was for the failed day.
  result.treasureParams = {.ownSushiXp = result.totalXp, .targetXp = 7400, .countryId = 1, .stageId = 10};
  showResult(rig, result);
  // The delays add up: the pictures come about 1.2, 4.4 and 8.4 s after the result opens.
  shootAfter(rig, 1200ms, "endOfDay_medal");
  shootAfter(rig, 3200ms, "endOfDay_levelUp");
  shootAfter(rig, 4s, "endOfDay");
}

}  // namespace screens
