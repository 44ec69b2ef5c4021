#pragma once

#include <functional>
#include <string>

#include "engine/base/Scope.h"

namespace device {
class Console;
class CrossPromotion;
struct Device;
class FullscreenAds;
class Interstitials;
class System;
}  // namespace device

namespace game {

struct Config;
class DbManager;

/// Holds the session with the network of interstitial adverts, and reports its events to one listener.
class ChartBoostHelper {
public:
  using Listener = std::function<void(const std::string& status)>;

  ChartBoostHelper(const device::Device& device, const Config& config);

  /// Set at start-up for an owner of the premium pack.
  bool isAdDisabled = false;

  /// Starts the session.
  void init();

  /// The listener replaces the one before, also for the late events of an earlier advert.
  void showAd(const engine::Scope& owner, Listener listener);

private:
  device::Interstitials& client_;
  const device::System& system_;
  device::Console& console_;
  const Config& config_;
  Listener listener_ = [](const std::string&) {};
  engine::Scope scope_;
};

/// Which advert network is asked first.
enum class AdOrder { Chartboost, Revmob };

/// Full-screen adverts. When the network asked has none, the cross-promotion page takes its place.
class AdHelper {
public:
  AdHelper(const device::Device& device, const DbManager& db, const Config& config);

  /// Start-up's share, once the saved game is open: starts the sessions that this build has. A premium pack bought
  /// later silences the interstitials from the next start on.
  void init();

  void showFullscreenAd(AdOrder order);

private:
  void showFullPage();

  ChartBoostHelper chartBoost_;
  device::FullscreenAds& revmob_;
  device::CrossPromotion& crossPromotion_;
  const DbManager& db_;
  const Config& config_;
  engine::Scope scope_;
};

}  // namespace game
