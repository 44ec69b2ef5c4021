#include "bench/Benchmarks.h"
#include "bench/Measure.h"
#include "engine/window/Window.h"
#include "game/scenes/SceneNames.h"
#include "support/game/Player.h"
#include "support/game/Restaurant.h"

namespace bench {
namespace {

using namespace game;

constexpr int kDays = 60, kFirstCountedDay = 10;
/// One frame in so many is drawn, so that pictures and layers come and go as they do on the screen.
constexpr int kDrawEvery = 60;

class DrawnNowAndThen : public GameRig {
public:
  void step() override {
    GameRig::step();
    if (++frames_ % kDrawEvery == 0) window().draw(stage());
  }

private:
  long frames_ = 0;
};

}  // namespace

void daysInARow() {
  DrawnNowAndThen rig;
  rig.launchToHub();
  rig.db().addDiamond(10000);
  Player player(rig, {.refills = true});
  double counted = 0;
  for (int day = 1; day <= kDays; ++day) {
    player.enterStage("region_1_1", fillTable(rig));
    player.playDay();
    // The result counts up before it can be left.
    if (!rig.waitUntil([&] { return rig.shows("nextBtn"); }, 30s)) throw std::runtime_error("The day has no end.");
    rig.wait(700ms);
    rig.tapObject("nextBtn");
    if (!rig.waitUntil([&] { return !rig.scenes().isChanging() && !rig.isAt(scene::endOfDayController); })) {
      throw std::runtime_error("The day's result does not go away.");
    }
    if (day == kFirstCountedDay) counted = residentMb();
  }
  report("rss_growth_mb", residentMb() - counted);
}

}  // namespace bench
