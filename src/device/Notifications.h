#pragma once

#include <chrono>
#include <string>

#include "device/Service.h"
#include "engine/base/Signal.h"

namespace device {

/// Shown without a sound and without a badge.
struct LocalNotification {
  std::string text;
  std::chrono::seconds delay{0};
  /// What the notification is about; empty for a plain reminder.
  std::string itemId;

  bool operator==(const LocalNotification&) const = default;
};

/// Notifications that the game schedules, and those that a push service sends.
class Notifications : public Service {
public:
  /// The device has obtained a push token.
  engine::Signal<const std::string&> remoteRegistration;

  /// The text of a push message.
  engine::Signal<const std::string&> remoteMessage;

  virtual void schedule(LocalNotification notification) = 0;
  virtual void cancelAll() = 0;
};

}  // namespace device
