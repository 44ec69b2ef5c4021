#pragma once

#include <string>

namespace game {

struct BackendKeys {
  std::string APPID;
  std::string RESTKEY;
};

/// The keys and links of the outside services, for the one edition and platform that a build serves. The defaults are
/// for development: they open nothing, and ".example" is a domain that nobody can own.
struct ServiceKeys {
  struct {
    std::string CONSUMER_KEY = "developmentKey000000";
    std::string CONSUMER_SECRET = "developmentSecret0000000000000000000000000";
    std::string FOLLOW = "https://tamberlo.example/follow";
  } TWITTER;

  struct {
    std::string APPID = "100000000000001";
    std::string PAGE = "https://tamberlo.example/page";
    /// The edition's own unless it is set.
    std::string NAMESPACE;
  } FACEBOOK;

  /// Unless it is set: the package identifier on Android, a development id elsewhere.
  std::string REVIEWID;
  std::string GCM = "100000000001";
  std::string PUSHWOOSH = "00000-00000";
  std::string VANTLINK = "https://tamberlo.example/get";

  struct {
    std::string GAMEKEY = std::string(32, '0');
    std::string SECRETKEY = std::string(40, '0');
  } GAMEANALYTICS;

  struct {
    std::string ios = std::string(32, '1');
    std::string android = std::string(32, '2');
  } crossPromotion;

  struct {
    std::string APPID = std::string(24, '0');
    std::string APPSIGNATURE = std::string(40, '0');
  } CHARTBOOST;

  std::string FLURRY;

  std::string OBJECTURL = "https://tamberlo.example/sushi_learned.php";
  std::string pushAddress = "https://push.tamberlo.example";
  std::string lineAddress = "https://line.tamberlo.example";
  std::string appStoreHost = "store.tamberlo.example";
};

/// What is decided when the game is built. Settings.cmake names the CMake variable of each field.
struct BuildSettings {
  std::string packageId = "example.tamberlo.world";
  std::string japanPrefix = "example.publisher.tamberlo.";
  std::string version = "1.0.0";

  /// The device that the desktop presents itself as: a name for `DeviceInfo::preset`.
  std::string device = "android";

  bool isStagging = false;
  bool isDemo = false;
  bool isKindle = false;
  bool adverts = true;

  /// Without a final "/". Empty: the game runs its own server.
  std::string backendAddress;
  /// Empty: the connection test probes the backend.
  std::string probeAddress;
  BackendKeys production{"TamberloDevelopmentApplicationId00000000", "TamberloDevelopmentRestKey00000000000000"};
  BackendKeys staging{"TamberloStagingApplicationId000000000000", "TamberloStagingRestKey000000000000000000"};

  ServiceKeys keys;

  /// The defaults, with what CMake was given in their place.
  static BuildSettings ofThisBuild();
};

}  // namespace game
