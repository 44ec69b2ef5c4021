#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "bench/Benchmarks.h"
#include "bench/Measure.h"
#include "device/desktop/DesktopDevice.h"
#include "engine/Stage.h"
#include "engine/audio/SoundCard.h"
#include "engine/window/FrameLoop.h"
#include "engine/window/Window.h"
#include "game/app/Game.h"

namespace bench {
namespace {

using device::SystemEvent;

constexpr double kPixelsPerUnit = 2;
constexpr auto kLongestStart = std::chrono::seconds(30);

/// Starts the game as the program does, with its own server, and reports how long the window took to open, the game
/// and its server to be made, the loading doors to be first drawn, and the start then to end its login and sync.
void start(const std::string& name) {
  const auto build = game::BuildSettings::ofThisBuild();
  auto info = device::DeviceInfo::preset(build.device);
  info.appVersion = build.version;
  const game::Config config(build, info);
  engine::Stage stage(game::screenOf(config, info), std::filesystem::read_symlink("/proc/self/exe").parent_path());
  device::DesktopDevice desktop(info, stage.system());

  std::unique_ptr<engine::Window> window;
  report(name + "_window_ms", timeOf([&] {
           window = std::make_unique<engine::Window>(
               engine::WindowOptions{.title = "Tamberlo", .size = stage.screen.visibleSize() * kPixelsPerUnit});
         }));
  engine::SoundCard soundCard;
  std::optional<game::Game> game;
  report(name + "_game_ms", timeOf([&] { game.emplace(stage, soundCard, desktop.services(), config, 1); }));

  // The loop draws whenever the game has moved on, so the doors have been drawn once the game's time has passed.
  const auto began = std::chrono::steady_clock::now();
  std::optional<double> doorsMs;
  desktop.system.events.emit(SystemEvent::ApplicationStart);
  const engine::Millis startedAt = stage.timers.now();
  engine::runFrameLoop(stage, *window, [&] {
    if (!doorsMs && stage.timers.now() > startedAt)
      doorsMs = engine::Millis(std::chrono::steady_clock::now() - began).count();
    desktop.update();
    if (std::chrono::steady_clock::now() - began > kLongestStart) throw std::runtime_error(name + " never synced");
    return !game->services().state.loginUser;
  });
  const double totalMs = engine::Millis(std::chrono::steady_clock::now() - began).count();
  report(name + "_doors_ms", doorsMs.value_or(totalMs));
  report(name + "_sync_ms", totalMs - doorsMs.value_or(totalMs));
  desktop.system.events.emit(SystemEvent::ApplicationExit);
}

}  // namespace

void start() {
  start("start_first");
  start("start_later");
}

}  // namespace bench
