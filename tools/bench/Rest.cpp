#include "bench/Benchmarks.h"
#include "bench/Measure.h"
#include "engine/window/Window.h"
#include "game/scenes/SceneNames.h"
#include "support/game/GameRig.h"

namespace bench {
namespace {

/// Shows a screen in the window for ten seconds as the game's loop would, once what came in with it has settled.
void measureAtRest(std::string_view name, const std::function<void(game::GameRig&)>& reach) {
  game::GameRig rig;
  reach(rig);
  rig.wait(2s);
  engine::Window& window = rig.window();
  // The game draws a screen from its first frame on, so the pictures that it shows are made before it comes to rest.
  for (int frame = 0; frame < 2; ++frame) rig.step(), showFinished(window, rig.stage());
  PacedFrames paced;
  for (; paced.seconds() < 10; paced.next()) {
    rig.step();
    showFinished(window, rig.stage());
  }
  paced.report(name);
}

}  // namespace

void atRest() {
  measureAtRest("rest_doors", [](game::GameRig& rig) { rig.launchToDoors(); });
  measureAtRest("rest_hub", [](game::GameRig& rig) { rig.launchToHub(); });
  measureAtRest("rest_dialog", [](game::GameRig& rig) {
    rig.launchToHub();
    rig.open(game::scene::dailyRewardController);
  });
}

}  // namespace bench
