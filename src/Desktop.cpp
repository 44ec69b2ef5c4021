#include "Desktop.h"

#include <filesystem>
#include <iostream>
#include <random>

#include "device/desktop/DesktopDevice.h"
#include "engine/Stage.h"
#include "engine/audio/SoundCard.h"
#include "engine/window/FrameLoop.h"
#include "engine/window/Window.h"
#include "game/app/Game.h"

namespace game {
namespace {

constexpr char kTitle[] = "Tamberlo";
constexpr double kPixelsPerUnit = 2;

}  // namespace

void playOnDesktop(const std::function<bool(Game&)>& goesOn) {
  using device::SystemEvent;

  const auto build = BuildSettings::ofThisBuild();
  auto info = device::DeviceInfo::preset(build.device);
  info.appVersion = build.version;
  const Config config(build, info);

  engine::Stage stage(screenOf(config, info), std::filesystem::read_symlink("/proc/self/exe").parent_path());
  device::DesktopDevice desktop(info, stage.system());
  engine::Window window({.title = kTitle, .size = stage.screen.visibleSize() * kPixelsPerUnit});
  window.setIcon(stage.assets.fileOf("assets/images/icon@2.png"));
  engine::SoundCard soundCard;
  Game game(stage, soundCard, desktop.services(), config, std::random_device()());

  const engine::Scope run;
  const auto announce = [&](SystemEvent event) {
    soundCard.setPaused(event == SystemEvent::ApplicationSuspend);
    desktop.system.events.emit(event);
  };
  window.minimized.connect(run, [&] { announce(SystemEvent::ApplicationSuspend); });
  window.restored.connect(run, [&] { announce(SystemEvent::ApplicationResume); });
  window.closed.connect(run, [&] { desktop.system.requestExit(); });
  desktop.sheets.followLanguage(run, [&] { return std::string(game.services().i18n.language()); });
  stage.assets.missing.connect(run, [](const std::string& name) { std::cerr << "Missing asset: " << name << '\n'; });

  announce(SystemEvent::ApplicationStart);
  engine::runFrameLoop(stage, window, [&] {
    desktop.update();
    return !desktop.system.exitRequested() && (!goesOn || goesOn(game));
  });
  announce(SystemEvent::ApplicationExit);
}

}  // namespace game
