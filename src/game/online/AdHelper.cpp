/*
 * Chooses which full-screen advert to show and falls back to the cross-promotion page when the
 * network asked has none. AdHelper::init() must run first, since it opens the sessions and sets
 * isAdDisabled from the saved game. After that, showFullscreenAd() asks one network and waits for
 * its event, and only a report of no advert leads to showFullPage().
 */
#include "game/online/AdHelper.h"

#include "device/Device.h"
#include "game/config/Config.h"
#include "game/db/DbManager.h"

namespace game {

using device::InterstitialEvent;

ChartBoostHelper::ChartBoostHelper(const device::Device& device, const Config& config)
    : client_(device.interstitials), system_(device.system), console_(device.console), config_(config) {}

void ChartBoostHelper::init() {
  const device::InterstitialSession session{.appId = config_.keys.CHARTBOOST.APPID,
                                            .appSignature = config_.keys.CHARTBOOST.APPSIGNATURE,
                                            .appVersion = system_.info().appVersion,
                                            .bundleId = config_.keys.UNIQUEAPPID};
  client_.startSession(session, scope_, [this](const InterstitialEvent& event) {
    console_.print("Chartboost: " + event.name + (event.location.empty() ? "" : " " + event.location));
    const Listener listener = listener_;  // It may replace itself.
    listener(event.name);
    return true;  // Whatever the network asks, it may.
  });
}

void ChartBoostHelper::showAd(const engine::Scope& owner, Listener listener) {
  listener_ = owner.guard(listener);
  // A disabled network answers at once as if it had no advert, so the caller's fallback runs by
  // the same path as after a real failure.
  isAdDisabled ? listener(InterstitialEvent::kDidFailToLoad) : client_.showInterstitial();
}

AdHelper::AdHelper(const device::Device& device, const DbManager& db, const Config& config)
    : chartBoost_(device, config),
      revmob_(device.fullscreenAds),
      crossPromotion_(device.crossPromotion),
      db_(db),
      config_(config) {}

void AdHelper::init() {
  const Keys& keys = config_.keys;
  // This comes before the check of the advert setting, so the cross-promotion session starts even
  // where adverts are switched off.
  if (keys.platform != Platform::IPad)
    crossPromotion_.startSession(keys.crossPromotion.ios, keys.crossPromotion.android);
  if (!config_.settings.advertisment.enabled) return;
  chartBoost_.init();
  chartBoost_.isAdDisabled = db_.isSushiPackActivated();
}

void AdHelper::showFullscreenAd(AdOrder order) {
  // Asked anew at each call, unlike the premium pack, which is read once in init().
  if (!config_.settings.advertisment.enabled || db_.isAdRemoved()) return;
  if (order == AdOrder::Chartboost) {
    chartBoost_.showAd(scope_, [this](const std::string& status) {
      // The session's other events arrive here as well and are passed over.
      if (status == InterstitialEvent::kDidFailToLoad) showFullPage();
    });
  } else {
    revmob_.showFullscreen(scope_, [this](device::FullscreenAdEvent event) {
      if (event == device::FullscreenAdEvent::AdNotReceived) showFullPage();
    });
  }
}

void AdHelper::showFullPage() {
  crossPromotion_.showFullPage(scope_, [] {});
}

}  // namespace game
