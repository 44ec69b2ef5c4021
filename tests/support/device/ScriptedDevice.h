#pragma once

#include "device/GraphClient.h"
#include "support/TempFolder.h"
#include "support/device/ScriptedHttp.h"
#include "support/device/ScriptedNetworks.h"
#include "support/device/ScriptedServices.h"

namespace device {

/// A phone in a test's hands, with folders of its own. It outlives the games that are started on it, so a restart is a
/// new game on the same device.
class ScriptedDevice {
  TempFolder home_;
  Mailbox mailbox_;

public:
  /// Two devices need different seeds, or they make up the same account. Without one, each gets the next free seed.
  explicit ScriptedDevice(DeviceInfo info = {}, std::uint64_t seed = nextSeed());

  Folders folders;
  SeededSecureRandom secureRandom;
  ScriptedSystem system;
  ScriptedConsole console;
  ScriptedCredentials credentials{mailbox_};
  ScriptedHttp http;
  ScriptedAlerts alerts{mailbox_};
  ScriptedSharing sharing{mailbox_};
  ScriptedTwitter twitter;
  ScriptedNotifications notifications;
  ScriptedStore store;
  ScriptedSocialNetwork social{mailbox_};
  ScriptedGameNetwork gameNetwork{mailbox_};
  ScriptedAnalytics analytics;
  ScriptedLogAnalytics logAnalytics;
  ScriptedInterstitials interstitials;
  ScriptedFullscreenAds fullscreenAds{mailbox_};
  ScriptedCrossPromotion crossPromotion{mailbox_};

  /// The real client of the game's own network, for `services(graph)`; the test answers its sheets.
  ScriptedSocialSheets socialSheets{mailbox_};
  GraphClient graph{http, credentials, secureRandom, folders, socialSheets};

  /// What the game is given; the second form puts another client in the place of `social`.
  Device services() { return services(social); }
  Device services(SocialNetwork& socialClient);

  /// To be called with each step of the engine's clock: moves the wall clock along and delivers the answers that are
  /// due. What those answers ask is answered in the next step.
  void advance(engine::Millis elapsed);

  /// Delivers answers, and the answers to what they ask, until none is due. No time passes. Throws when the game
  /// never stops asking.
  void settle();

  static std::uint64_t nextSeed();

private:
  bool deliver(engine::Millis elapsed);
};

}  // namespace device
