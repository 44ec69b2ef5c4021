#pragma once

#include "device/Adverts.h"
#include "device/Alerts.h"
#include "device/Analytics.h"
#include "device/Console.h"
#include "device/Credentials.h"
#include "device/Crypto.h"
#include "device/Files.h"
#include "device/GameNetwork.h"
#include "device/Http.h"
#include "device/Notifications.h"
#include "device/Sharing.h"
#include "device/SocialNetwork.h"
#include "device/Store.h"
#include "device/System.h"

namespace device {

/// Everything that a phone offers the game. The place that wires the game takes this; a class takes what it uses.
struct Device {
  System& system;
  const Folders& folders;
  Console& console;
  Credentials& credentials;
  SecureRandom& secureRandom;
  Http& http;
  Alerts& alerts;
  Sharing& sharing;
  TwitterClient& twitter;
  Notifications& notifications;
  Store& store;
  SocialNetwork& social;
  GameNetwork& gameNetwork;
  Analytics& analytics;
  LogAnalytics& logAnalytics;
  Interstitials& interstitials;
  FullscreenAds& fullscreenAds;
  CrossPromotion& crossPromotion;
};

}  // namespace device
