#pragma once

// The networks that the desktop has not. Each says so in the way that the game must expect of the real one.

#include "device/Adverts.h"
#include "device/GameNetwork.h"
#include "device/Mailbox.h"

namespace device {

/// All three advert networks, none of which ever has an advert to show.
class NoAdverts : public Interstitials, public FullscreenAds, public CrossPromotion {
public:
  explicit NoAdverts(Mailbox& mailbox) : mailbox_(mailbox) {}

  void startSession(const InterstitialSession&, const engine::Scope& owner, Handler handler) override {
    answerRequest_ = owner.guard([handler = std::move(handler)] {
      if (handler({InterstitialEvent::kShouldRequest, kLocation}))
        handler({InterstitialEvent::kDidFailToLoad, kLocation});
    });
  }

  void showInterstitial() override {
    if (answerRequest_) mailbox_.post(answerRequest_);
  }

  void showFullscreen(const engine::Scope& owner, std::function<void(FullscreenAdEvent)> listener) override {
    mailbox_.reply(owner, std::move(listener), FullscreenAdEvent::AdNotReceived);
  }

  void startSession(const std::string&, const std::string&) override { promotes_ = true; }

  void showFullPage(const engine::Scope& owner, std::function<void()> onHide) override {
    if (promotes_) mailbox_.reply(owner, std::move(onHide));
  }

private:
  static constexpr char kLocation[] = "Default";

  Mailbox& mailbox_;
  std::function<void()> answerRequest_;
  bool promotes_ = false;
};

/// A game network at which nobody is signed in.
class NoGameNetwork : public GameNetwork {
public:
  explicit NoGameNetwork(Mailbox& mailbox) : mailbox_(mailbox) {}

  void init(const std::string&, const engine::Scope& owner, std::function<void(bool)> onAnswer) override {
    mailbox_.reply(owner, std::move(onAnswer), false);
  }

private:
  Mailbox& mailbox_;
};

}  // namespace device
