#pragma once

#include <map>

#include "device/Notifications.h"
#include "device/System.h"
#include "device/desktop/Session.h"

namespace device {

/// Local notifications appear on the desktop while the game runs. There is no push service, so nothing remote comes.
class DesktopNotifications : public Notifications {
public:
  DesktopNotifications(const System& system, Session& session) : system_(system), session_(session) {}

  void schedule(LocalNotification notification) override {
    texts_.emplace(system_.now() + notification.delay.count(), std::move(notification.text));
  }

  void cancelAll() override { texts_.clear(); }

  /// Shows those that are due.
  void update() {
    while (!texts_.empty() && texts_.begin()->first <= system_.now()) {
      session_.notify(texts_.extract(texts_.begin()).mapped());
    }
  }

private:
  const System& system_;
  Session& session_;
  std::multimap<std::time_t, std::string> texts_;
};

}  // namespace device
