/*
 * Plays days in the game through a scripted Player and takes pictures at chosen moments. The
 * tutorial tour stops at a list of steps during one playthrough; the cooking tour sets its own
 * menu, then mixes the player's cooking with waits and direct touches. Later steps rely on the
 * dishes and dialogs that earlier ones left on the screen.
 */
#include "game/ui/Ui.h"
#include "screens/Tours.h"
#include "support/game/Player.h"

namespace screens {
namespace {

using engine::TouchPhase;
using engine::Vec2;

/// Takes a picture in the middle of a drag, and lets go where it began.
void shootDrag(game::GameRig& rig, std::string_view what, Vec2 to, const std::string& name) {
  const Vec2 from = rig.object(what).contentBounds().center();
  rig.touch(TouchPhase::began, from);
  rig.touch(TouchPhase::moved, to);
  rig.wait(100ms);
  rig.shot(name);
  // Going back before the release keeps the object for the tour: the dish shown being served is
  // thrown away next, and the salmon is tapped.
  rig.touch(TouchPhase::moved, from);
  rig.touch(TouchPhase::ended, from);
}

}  // namespace

void tourTutorialDay(game::GameRig& rig) {
  rig.launchToHub();
  game::Player player(rig);
  player.enterStage("region_1_0");
  for (const std::string step : {"ordertamago", "taptamago", "dragtamago", "explaincombobar1", "explaintimer",
                                 "opsthrowaway", "tapscrollmat", "tapseaweed3", "dragsalmonhosomaki"}) {
    // The steps are met in one playthrough, so the list has to follow the tutorial's own order.
    player.playUntil([&] { return rig.game().ui.tutorial.currentKey() == step; });
    rig.wait(1s);
    rig.shot("tutorial_" + step);
  }
}

void tourCooking(game::GameRig& rig) {
  rig.launchToHub();
  int portions = 0;
  for (const char* dish : {"nigiri_3", "nigiri_2", "nigiri_1", "temaki_105", "hosomaki_156", "gunkan_82", "nigiri_9"}) {
    // The portions run 1, 3, 7, 15, 31, 63, 127, so each dish has a count of its own, of one to
    // three digits.
    game::putOnMenu(rig, dish, portions = 2 * portions + 1);
  }
  game::Player player(rig);
  player.enterStage("region_1_8");
  player.playUntil([&] { return rig.isAt(game::scene::gamePlayController); });
  rig.wait(12s);
  player.cook("rice_squid");
  player.playUntil([&] { return rig.isAt(game::scene::refillIngredientsController); });
  player.answerDialog();
  rig.shot("cooking_fullHouse");
  shootDrag(rig, "rice_squid", player.orders().at(1).guest, "cooking_serving");
  player.throwDishAway();
  rig.shot("cooking_dustbin");

  player.cook("mat_seaweed_mat_rice");
  shootDrag(rig, "salmon", {rig.stage().screen.width / 3, 230}, "cooking_mat");
  rig.tapObject("salmon");
  rig.wait(100ms);
  rig.shot("cooking_rolling");
  rig.wait(500ms);
  rig.shot("cooking_rolled");
  player.playUntil([&] { return rig.shows("combo"); });
  rig.wait(500ms);
  rig.shot("cooking_combo");
}

}  // namespace screens
