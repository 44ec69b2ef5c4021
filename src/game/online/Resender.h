#pragma once

#include <functional>
#include <string>

#include "engine/motion/Timers.h"

namespace device {
class Alerts;
class SecureRandom;
}  // namespace device

namespace game {

class I18n;

/// The two ways in which a backend call that must succeed is sent again: quietly, or after an alert.
class Resender {
public:
  using Again = std::function<void()>;

  Resender(engine::Timers& timers, device::Alerts& alerts, device::SecureRandom& random, const I18n& i18n);

  /// Runs `attempt`, and runs it anew each time that it calls `again`: at once three times, then after a wait that
  /// doubles up to five seconds. There is no limit, but it ends with its owner.
  void keepTrying(const engine::Scope& owner, std::function<void(Again again)> attempt);

  /// Tells the player that the network failed, and calls `again` when the alert is closed.
  void showNetworkAlert(const engine::Scope& owner, Again again);

  /// An id for all the sends of one update.
  std::string newRequestId();

private:
  void tryAfter(int failures, const engine::Scope& owner, const std::function<void(Again)>& attempt);

  engine::Timers& timers_;
  device::Alerts& alerts_;
  device::SecureRandom& random_;
  const I18n& i18n_;
};

}  // namespace game
