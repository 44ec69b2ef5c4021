#include <chrono>
#include <optional>
#include <stdexcept>

#include "Desktop.h"
#include "bench/Benchmarks.h"
#include "bench/Measure.h"
#include "game/app/Game.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kLongestStart = std::chrono::seconds(30);

/// Starts the game as the program does, with its own server, and reports how long the window took to open, the game
/// and its server to be made, the loading doors to be first drawn, and the start then to end its login and sync.
void start(const std::string& name) {
  game::DesktopGame desktop;
  report(name + "_window_ms", timeOf([&] { desktop.openWindow(); }));
  report(name + "_game_ms", timeOf([&] { desktop.makeGame(1); }));

  // The loop draws whenever the game has moved on, so the doors have been drawn once the game's time has passed.
  const auto began = Clock::now();
  std::optional<double> doorsMs, syncedMs;
  const engine::Millis startedAt = desktop.stage.timers.now();
  // The time is taken as the sync ends, before the game hears of the exit.
  desktop.play([&](game::Game& game) {
    const double sinceMs = engine::Millis(Clock::now() - began).count();
    if (!doorsMs && desktop.stage.timers.now() > startedAt) doorsMs = sinceMs;
    if (Clock::now() - began > kLongestStart) throw std::runtime_error(name + " never synced");
    if (game.services().state.loginUser) syncedMs = sinceMs;
    return !syncedMs;
  });
  report(name + "_doors_ms", doorsMs.value_or(*syncedMs));
  report(name + "_sync_ms", *syncedMs - doorsMs.value_or(*syncedMs));
}

}  // namespace

void start() {
  start("start_first");
  start("start_later");
}

}  // namespace bench
