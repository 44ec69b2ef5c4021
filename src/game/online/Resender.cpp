/*
 * Runs a backend attempt again after a failure. The attempt receives a callback that re-enters
 * tryAfter with one failure more, and that count alone decides between an immediate run and a
 * timer.
 */
#include "game/online/Resender.h"

#include <algorithm>
#include <cmath>

#include "device/Alerts.h"
#include "device/Crypto.h"
#include "game/i18n/I18n.h"

namespace game {
namespace {

constexpr int kImmediateResends = 3;
constexpr engine::Millis kFirstWait = 250ms;
constexpr engine::Millis kLongestWait = 5s;

}  // namespace

Resender::Resender(engine::Timers& timers, device::Alerts& alerts, device::SecureRandom& random, const I18n& i18n)
    : timers_(timers), alerts_(alerts), random_(random), i18n_(i18n) {}

void Resender::keepTrying(const engine::Scope& owner, std::function<void(Again)> attempt) {
  tryAfter(0, owner, attempt);
}

void Resender::showNetworkAlert(const engine::Scope& owner, Again again) {
  alerts_.show({.title = i18n_("error"), .message = i18n_("stronginternetconnection"), .buttons = {i18n_("tryagain")}},
               owner, [again](int) { again(); });
}

std::string Resender::newRequestId() {
  return random_.hex(32);
}

void Resender::tryAfter(int failures, const engine::Scope& owner, const std::function<void(Again)>& attempt) {
  const auto run = [this, failures, &owner, attempt] {
    // The closure holds the owner by reference, so it must run only while the owner lives; the
    // guard sees to that.
    attempt(owner.guard([this, failures, &owner, attempt] { tryAfter(failures + 1, owner, attempt); }));
  };
  if (failures <= kImmediateResends) return run();
  // Failures 4, 5 and 6 wait 250, 500 and 1000 ms; failure 8 waits 4 s, and from failure 9 on the
  // limit of 5 s holds.
  timers_.after(owner, std::min(kFirstWait * std::exp2(failures - kImmediateResends - 1), kLongestWait), run);
}

}  // namespace game
