#include <algorithm>
#include <iostream>
#include <map>

#include "bench/Benchmarks.h"
#include "bench/Measure.h"
#include "screens/Tours.h"

namespace bench {
namespace {

/// The whole game, which times each of its frames and touches. From the one in which a screen or dialog comes to the
/// front until the scenes are at rest again, the slowest is charged to that scene.
class TimedRig : public game::GameRig {
public:
  using GameRig::GameRig;

  void step() override {
    timed([&] { GameRig::step(); });
  }
  void touch(engine::TouchPhase phase, engine::Vec2 point) override {
    timed([&] { GameRig::touch(phase, point); });
  }

  /// The slowest frame of each scene's opening, in milliseconds.
  std::map<std::string, double> openings;

private:
  void timed(const std::function<void()>& work) {
    const double ms = timeOf(work);
    if (!hasGame()) return;
    const engine::Scene* front = scenes().overlay() ? scenes().overlay() : scenes().current();
    if (front != front_) {
      front_ = front;
      opening_ = scenes().overlay() ? scenes().overlayName() : scenes().currentName();
    }
    if (opening_.empty()) return;
    double& slowest = openings[opening_];
    slowest = std::max(slowest, ms);
    if (!scenes().isChanging()) opening_.clear();
  }

  bool hasGame() const {
    try {
      return game().scenes.current() != nullptr;
    } catch (const std::logic_error&) {
      return false;
    }
  }

  const engine::Scene* front_ = nullptr;
  std::string opening_;
};

}  // namespace

void sceneBuilds() {
  std::map<std::string, double> slowest;
  for (const auto& tour : screens::allTours()) {
    TimedRig rig(screens::viewsOf(tour).front());
    tour.walk(rig);
    for (const auto& [name, ms] : rig.openings) slowest[name] = std::max(slowest[name], ms);
  }
  const auto worst = std::ranges::max_element(slowest, {}, [](const auto& entry) { return entry.second; });
  report("scene_build_ms_max", worst->second);
  std::cout << "  the slowest of " << slowest.size() << " screens and dialogs: " << worst->first << std::endl;
}

}  // namespace bench
