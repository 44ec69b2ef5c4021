#pragma once

#include <string>
#include <string_view>

#include "engine/base/Signal.h"

namespace device {
class Http;
class Notifications;
class System;
}  // namespace device

namespace engine {
class Random;
}

namespace game {

struct Config;
class DbManager;
class GameClock;
class I18n;

/// The game's local notifications, and the push service's promotional messages.
class NotificationHelper {
public:
  NotificationHelper(device::Notifications& notifications, device::Http& http, const device::System& system,
                     DbManager& db, const GameClock& clock, const Config& config, const I18n& i18n,
                     engine::Random& random);

  /// A push message has brought diamonds: the text is for a fading toast, and the HUD should be refreshed.
  engine::Signal<const std::string&> diamondsGranted;

  /// Listens to the push service for the rest of the run.
  void registerPushNotification();

  /// Plans every stored notification anew, and then the daily reminder.
  void registerScheduleNotification();

  /// Schedules and stores the notification of something that will be ready in that many seconds.
  void registerTrainingItem(const std::string& itemId, const std::string& text, int seconds);

  /// Drops the item's notifications and those that are due. The daily reminder goes too, until the next start.
  void cancelNotification(std::string_view itemId);

private:
  void registerDevice(const std::string& token);
  void grantPromotion(std::string_view message);

  device::Notifications& notifications_;
  device::Http& http_;
  const device::System& system_;
  DbManager& db_;
  const GameClock& clock_;
  const Config& config_;
  const I18n& i18n_;
  engine::Random& random_;
  engine::Scope scope_;
};

}  // namespace game
