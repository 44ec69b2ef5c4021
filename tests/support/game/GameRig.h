#pragma once

#include <atomic>

#include "engine/scene/SceneManager.h"
#include "game/config/Config.h"
#include "game/db/DbManager.h"
#include "game/i18n/I18n.h"
#include "game/scenes/SceneNames.h"
#include "game/scenes/SceneState.h"
#include "game/scenes/Services.h"
#include "support/device/ScriptedDevice.h"
#include "support/engine/StageRig.h"

namespace backend {
class Server;
}

namespace game {

class Game;

struct RigOptions {
  /// The last part of the package identifier: an edition, with ".hd" for the tablet build.
  std::string edition = "world";

  /// A name for `DeviceInfo::preset`: "android" is 570 units wide, "iphone-short" 480, "ipad" the tablet.
  std::string device = "android";

  /// The language that the player has chosen, when not empty.
  std::string language;
  std::uint64_t seed = 1;

  /// A server that several games share. Without one, or an address, the rig has its own.
  const backend::Server* server = nullptr;

  /// The address of a server in another process.
  std::string serverAddress;

  /// The game starts a server of its own in its documents folder, as it does when it is played.
  bool usesBundledServer = false;

  /// The social network is `phone.social`, not the real client whose sheets are `phone.socialSheets`.
  bool usesScriptedSocial = false;

  BuildSettings build;
};

/// The clock of a server that several games share: the device clock of the phone that it follows, as the games go by
/// the backend's time.
class ServerClock {
public:
  void follow(const device::ScriptedSystem& system) { system_ = &system; }

  /// How far the server's clock stands ahead of the phone's, in seconds.
  std::atomic<std::int64_t> ahead = 0;

  /// Called on the server's threads.
  std::int64_t operator()() const {
    const auto* system = system_.load();
    return (system ? system->now() : device::ScriptedSystem::kFirstMoment) + ahead;
  }

private:
  std::atomic<const device::ScriptedSystem*> system_ = nullptr;
};

/// The real game in a test's hands, on a scripted phone, talking real HTTP to a real server. A text key or an asset
/// that is asked for and missing throws.
class GameRig : public engine::StageRig {
public:
  /// The game is installed and not yet launched.
  explicit GameRig(RigOptions options = {});
  ~GameRig() override;

  device::ScriptedDevice phone;

  /// Starts a run, ending any run before it as a crash would. The loading doors are then shut.
  void launch();

  /// Launches, and waits until the hub stands behind the doors with their enter button.
  void launchToDoors();

  /// Launches as a player who has been here before and has claimed today's reward, taps enter, and waits until the hub
  /// is at rest with no dialog over it.
  void launchToHub();

  /// Ends the run as closing the window does.
  void quit();

  /// Suspends the game, lets time pass without it, and resumes it.
  void goAway(engine::Millis time);

  void step() override;

  Services& game() const;
  DbManager& db() const { return game().db; }
  SceneState& state() const { return game().state; }
  engine::SceneManager& scenes() const { return game().scenes; }
  std::string text(std::string_view key, const auto&... arguments) const { return game().i18n(key, arguments...); }

  /// Opens a screen or a dialog directly, and waits for it.
  void open(std::string_view name, std::any params = {});

  /// Whether that screen or dialog is in front, with no transition running.
  bool isAt(std::string_view name) const;

  /// Steps until it is; throws when the limit passes first.
  void waitFor(std::string_view name, engine::Millis limit = 20s);

  /// Saves "<name>-<language>-<width>.png" when screenshots are asked for; see `StageRig::shot`. Throws when a text on
  /// the screen has had to be cut short, stands lower than the game's smallest letters (9 units at any size), or shows
  /// the name stored with a dish, a decoration, a stage or a mail where that thing has a text of its own.
  void shot(const std::string& name);

private:
  void endRun();

  RigOptions options_;
  std::unique_ptr<backend::Server> server_;
  std::unique_ptr<Game> game_;
};

}  // namespace game
