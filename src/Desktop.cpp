/*
 * Sets up the desktop game in steps and runs it until an exit is requested or the caller's test
 * says no. Each step builds on the one before: openWindow creates the window and the sound card
 * that makeGame dereferences, and play needs the game that makeGame creates. System events go
 * through announce, which sets the sound card before it tells the device's listeners.
 */
#include "Desktop.h"

#include <filesystem>
#include <iostream>
#include <random>

#include "engine/window/FrameLoop.h"
#include "game/app/Game.h"

namespace game {
namespace {

using device::SystemEvent;

constexpr char kTitle[] = "Tamberlo";
constexpr double kPixelsPerUnit = 2;

/// The folder that holds "assets": `share/tamberlo` beside `bin` once installed, else the program's own, as in a build.
std::filesystem::path gameFolder() {
  // For /usr/bin/game this gives /usr/bin, whatever the working directory, and the next line gives
  // /usr/share/tamberlo.
  const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const auto installed = programs.parent_path() / "share/tamberlo";
  return std::filesystem::is_directory(installed / "assets") ? installed : programs;
}

device::DeviceInfo deviceOf(const BuildSettings& build) {
  auto info = device::DeviceInfo::preset(build.device);
  info.appVersion = build.version;
  return info;
}

}  // namespace

// Members are initialized in the order of their declaration in the class, and later ones here read
// earlier ones, so that order must hold.
DesktopGame::DesktopGame()
    : build_(BuildSettings::ofThisBuild()),
      info_(deviceOf(build_)),
      config(build_, info_),
      stage(screenOf(config, info_), gameFolder()),
      desktop(info_, stage.system()) {}

// Defined here because the header only forward-declares Game, and unique_ptr needs the complete
// type to delete it.
DesktopGame::~DesktopGame() = default;

void DesktopGame::openWindow() {
  window = std::make_unique<engine::Window>(
      engine::WindowOptions{.title = kTitle, .size = stage.screen.visibleSize() * kPixelsPerUnit});
  window->setIcon(stage.assets.fileOf("assets/images/icon@2.png"));
  soundCard = std::make_unique<engine::SoundCard>();
}

void DesktopGame::makeGame(std::uint64_t seed) {
  game = std::make_unique<Game>(stage, *soundCard, desktop.services(), config, seed);
  window->minimized.connect(run_, [this] { announce(SystemEvent::ApplicationSuspend); });
  window->restored.connect(run_, [this] { announce(SystemEvent::ApplicationResume); });
  // Closing only asks for the exit; the loop in play then ends by itself, so the exit is still
  // announced.
  window->closed.connect(run_, [this] { desktop.system.requestExit(); });
  desktop.sheets.followLanguage(run_, [this] { return std::string(game->services().i18n.language()); });
  stage.assets.missing.connect(run_, [](const std::string& name) { std::cerr << "Missing asset: " << name << '\n'; });
  stage.assets.unreadable.connect(run_, [](const std::string& file, const std::string& problem) {
    std::cerr << "Unreadable picture: " << file << " (" << problem << ")\n";
  });
}

void DesktopGame::play(const std::function<bool(Game&)>& goesOn) {
  announce(SystemEvent::ApplicationStart);
  engine::runFrameLoop(stage, *window, [&] {
    desktop.update();
    return !desktop.system.exitRequested() && (!goesOn || goesOn(*game));
  });
  announce(SystemEvent::ApplicationExit);
}

void DesktopGame::announce(SystemEvent event) {
  // Every event but the suspension unpauses the sound, the start and the exit included.
  soundCard->setPaused(event == SystemEvent::ApplicationSuspend);
  desktop.system.events.emit(event);
}

void playOnDesktop(const std::function<bool(Game&)>& goesOn) {
  DesktopGame desktop;
  desktop.openWindow();
  desktop.makeGame(std::random_device()());
  desktop.play(goesOn);
}

}  // namespace game
