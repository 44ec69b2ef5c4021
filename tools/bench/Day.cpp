#include <algorithm>
#include <optional>
#include <stdexcept>

#include "bench/Benchmarks.h"
#include "bench/Measure.h"
#include "bench/StraightDrawing.h"
#include "engine/render/Painter.h"
#include "engine/window/Window.h"
#include "game/scenes/play/gamePlay/GamePlayController.h"
#include "game/scenes/play/gamePlay/Shop.h"
#include "support/game/Player.h"
#include "support/game/Restaurant.h"

namespace bench {
namespace {

using namespace game;

constexpr int kFrames = 600;
constexpr int kUnseenFrames = 6000;

/// A day that does not end, with fifteen containers in a fully decorated restaurant and a player at work in it.
class BusyDay : public GameRig {
public:
  BusyDay() {
    launchToHub();
    decorate(*this, 1);
    db().run("UPDATE regionTable SET target = 1e9 WHERE regionId = 'region_1_10'");
    db().addDiamond(1000);
    player_.enterStage("region_1_10", fillTable(*this));
    player_.answerDialog();
    addOperationTime(day(), 3600);
  }

  /// Plays on until that many frames have had five guests seated and a combo running. After every frame the listener
  /// hears how long its touches and its step took, and whether it was one of those.
  void play(int busyFrames, std::function<void(double logicMs, bool isBusy)> listener) {
    play([&] { return busyFrames_ >= busyFrames; }, std::move(listener));
  }
  void play(const std::function<bool()>& isDone, std::function<void(double logicMs, bool isBusy)> listener) {
    listener_ = std::move(listener);
    player_.playUntil(isDone, 3600s);
  }

  void touch(engine::TouchPhase phase, Vec2 point) override {
    logicMs_ += timeOf([&] { GameRig::touch(phase, point); });
  }

  void step() override {
    logicMs_ += timeOf([&] { GameRig::step(); });
    const double logicMs = std::exchange(logicMs_, 0);
    if (!listener_) return;
    busyFrames_ += isBusy();
    listener_(logicMs, isBusy());
  }

private:
  PlayDay& day() const { return dynamic_cast<GamePlayController&>(*scenes().current()).day(); }

  bool isBusy() const {
    const auto isTaken = [](const Seat& seat) { return static_cast<bool>(seat.occupied); };
    return day().state.combo > 0 && !day().state.isPaused && std::ranges::all_of(day().state.customerSeats, isTaken);
  }

  Player player_{*this, {.refills = true}};
  std::function<void(double, bool)> listener_;
  double logicMs_ = 0;
  int busyFrames_ = 0;
};

void measureUpdates() {
  BusyDay day;
  engine::Painter painter;
  Samples updates;
  day.play(kUnseenFrames, [&](double logicMs, bool isBusy) {
    const double paintMs = timeOf([&] { painter.paint(day.stage(), {1140, 640}); });
    if (isBusy) updates.add(logicMs + paintMs);
  });
  report("day_update_ms_p99", updates.percentile(0.99));
}

void measureFrames() {
  BusyDay day;
  engine::Window& window = day.window();
  StraightDrawing straight(window.sdlRenderer());
  Samples frames, floors;
  // In turn, so that whatever else the machine does weighs on both alike.
  day.play(kFrames, [&](double logicMs, bool isBusy) {
    const double drawMs = timeOf([&] { window.draw(day.stage()), finishFrame(window); });
    if (!isBusy) return;
    frames.add(logicMs + drawMs);
    straight.prepare(window.painter().screen());
    floors.time([&] { straight.draw(), finishFrame(window); });
  });
  report("day_frame_ms_p99", frames.percentile(0.99));
  report("day_floor_ratio", frames.mean() / floors.mean());
}

/// The day in a window at sixty frames a second, for ten seconds from its first busy frame. The scripted player's
/// looking at the screen is counted too. The day is shown from its start, as the game shows it, so that its first
/// frame, which makes all the pictures that it shows, does not stand for one of the busy day.
void measureCores() {
  BusyDay day;
  engine::Window& window = day.window();
  std::optional<PacedFrames> paced;
  day.play([&] { return paced && paced->seconds() >= 10; },
           [&](double, bool isBusy) {
             if (!paced && isBusy) paced.emplace();
             showFinished(window, day.stage());
             if (paced) paced->next();
           });
  if (!paced) throw std::runtime_error("The day ended before it was busy.");
  paced->report("day");
}

/// Only the game's own time counts, not the scripted player's looking at the screen.
void measureSimulation() {
  BusyDay day;
  const Millis start = day.stage().timers.now();
  double wallMs = 0;
  day.play(kUnseenFrames, [&](double logicMs, bool) { wallMs += logicMs; });
  report("day_sim_speedup", (day.stage().timers.now() - start).count() / wallMs);
}

}  // namespace

void day() {
  measureUpdates();
  measureFrames();
  measureCores();
  measureSimulation();
  report("peak_rss_mb", peakResidentMb());
}

}  // namespace bench
