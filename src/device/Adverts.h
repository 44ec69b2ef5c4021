#pragma once

#include <functional>
#include <string>

#include "device/Service.h"
#include "engine/base/Scope.h"

namespace device {

struct InterstitialSession {
  std::string appId;
  std::string appSignature;
  std::string appVersion;
  std::string bundleId;
};

struct InterstitialEvent {
  static constexpr char kShouldRequest[] = "shouldRequestInterstitial";
  static constexpr char kDidFailToLoad[] = "didFailToLoadInterstitial";

  /// The network's name for it. One that begins with "should" is a question.
  std::string name;
  /// Empty for an event that is not about an interstitial.
  std::string location;
};

/// The network of interstitial adverts.
class Interstitials : public Service {
public:
  /// What it returns is the answer when the event is a question.
  using Handler = std::function<bool(const InterstitialEvent&)>;

  virtual void startSession(const InterstitialSession& session, const engine::Scope& owner, Handler handler) = 0;
  virtual void showInterstitial() = 0;
};

enum class FullscreenAdEvent { AdNotReceived, AdClicked, AdClosed };

/// The second advert network, which needs no session.
class FullscreenAds : public Service {
public:
  virtual void showFullscreen(const engine::Scope& owner, std::function<void(FullscreenAdEvent)> listener) = 0;
};

/// The page that recommends other games. Without a session it shows nothing and calls nothing back.
class CrossPromotion : public Service {
public:
  virtual void startSession(const std::string& iosKey, const std::string& androidKey) = 0;
  virtual void showFullPage(const engine::Scope& owner, std::function<void()> onHide) = 0;
};

}  // namespace device
