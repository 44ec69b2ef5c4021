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
/// Longer than the renderer keeps a picture that is no longer drawn. Memory is read at the hub once this has passed,
/// so that both readings hold the hub's pictures alone. Read as soon as a day's result had gone, they also held those
/// of the day's pages that were still kept, and differed from run to run by whole 4 MB pages, either way.
constexpr engine::Millis kAtRest = 25s;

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
    if (day != kFirstCountedDay && day != kDays) continue;
    rig.wait(kAtRest);
    if (day == kFirstCountedDay) counted = residentMb();
  }
  report("rss_growth_mb", residentMb() - counted);
}

}  // namespace bench
