#pragma once

#include <string>

#include "device/DeviceInfo.h"
#include "game/config/BuildSettings.h"
#include "game/config/Constants.h"
#include "game/config/Edition.h"
#include "game/config/LevelDesign.h"

namespace game {

/// The build's identity, and the service keys of its edition and platform.
struct Keys : ServiceKeys {
  bool isStagging = false;
  std::string PACKAGEID;
  /// The advert bundle id, and what the ids of the store's products begin with.
  std::string UNIQUEAPPID;
  /// The tablet build.
  bool isHD = false;
  Platform platform = Platform::Android;
  Edition EDITION = Edition::World;

  BackendKeys PARSE;
  /// Empty when the game runs its own server.
  std::string backendAddress;
  /// What the connection test connects to. Empty for the game's own server.
  std::string probeAddress;
};

/// The build's flags, and the rules that are no part of the balance.
struct Settings {
  bool isDemo = false;
  bool isKindle = false;
  bool isHD = false;

  struct {
    bool enabled = true;
  } advertisment;

  /// What the logger sends on a device.
  struct {
    bool enable = true;
    LogLevel level = LogLevel::Debug;
    struct {
      std::string prefix = "tamberlo:";
    } flurry;
  } analytics;

  /// What the logger prints in the simulator.
  struct {
    bool enable = true;
    LogLevel level = LogLevel::Info;
  } logger;

  struct {
    bool simulator = false;
  } device;

  /// A customer's patience for each step of satisfaction, in seconds, both included.
  int minPatientTime = 5;
  int maxPatientTime = 8;

  /// The local time of the daily reminder.
  struct {
    int hour = 12;
    int min = 30;
  } notifyTime;

  struct {
    std::string htmlBody;
  } invite;
};

/// The content area in units, as it lies on the screen: in landscape, letterboxed.
struct DisplayConfig {
  int contentWidth = 570;
  int contentHeight = 320;
  int fps = 60;

  /// The content scales from which the "@2" and the "@4" pictures are used.
  float scaleFor2x = 1.5f;
  float scaleFor4x = 3;
};

/// Everything that is fixed for a launch.
struct Config {
  /// Throws std::invalid_argument when the package identifier names no edition.
  explicit Config(const BuildSettings& build = {}, const device::DeviceInfo& device = {});

  Keys keys;
  Settings settings;
  LevelDesign levelDesign;
  DisplayConfig display;
};

}  // namespace game
