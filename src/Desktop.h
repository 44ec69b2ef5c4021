#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "device/desktop/DesktopDevice.h"
#include "engine/Stage.h"
#include "engine/audio/SoundCard.h"
#include "engine/base/Scope.h"
#include "engine/window/Window.h"
#include "game/config/Config.h"

namespace game {

class Game;

/// The game on the desktop as the program starts it, in the steps that the benchmark times one by one: the settings,
/// the stage and the device, then the window and the sound card, then the game, and then play.
class DesktopGame {
public:
  DesktopGame();
  ~DesktopGame();

  void openWindow();

  /// Makes the game on the open window, and hands it the window's and the device's events.
  void makeGame(std::uint64_t seed);

  /// Announces the start, plays until the player closes the window or until `goesOn` says no after a frame, and
  /// announces the exit.
  void play(const std::function<bool(Game&)>& goesOn = {});

private:
  const BuildSettings build_;
  const device::DeviceInfo info_;

public:
  const Config config;
  engine::Stage stage;
  device::DesktopDevice desktop;
  std::unique_ptr<engine::Window> window;
  std::unique_ptr<engine::SoundCard> soundCard;
  std::unique_ptr<Game> game;

private:
  void announce(device::SystemEvent event);

  const engine::Scope run_;
};

/// Plays the game in a window of the desktop until the player closes it, or until `goesOn` says no after a frame.
void playOnDesktop(const std::function<bool(Game&)>& goesOn = {});

}  // namespace game
