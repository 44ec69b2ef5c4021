#pragma once

#include "device/CurlHttp.h"
#include "device/Device.h"
#include "device/GraphClient.h"
#include "device/desktop/AbsentNetworks.h"
#include "device/desktop/DesktopCredentials.h"
#include "device/desktop/DesktopNotifications.h"
#include "device/desktop/DesktopSharing.h"
#include "device/desktop/DesktopSocialSheets.h"
#include "device/desktop/DesktopSystem.h"
#include "device/desktop/Home.h"
#include "device/desktop/LinuxSession.h"
#include "device/desktop/LocalAnalytics.h"
#include "device/desktop/PracticeStore.h"

namespace device {

/// Prints to the standard output.
class StandardConsole : public Console {
public:
  void print(std::string_view line) override;
};

/// The Linux desktop as the phone that the game expects.
class DesktopDevice {
public:
  /// Sheets are drawn in `sheetLayer`. Throws an `engine::FatalError` when the folders cannot be had.
  DesktopDevice(DeviceInfo phone, engine::Group& sheetLayer, Folders wanted = usersFolders(),
                std::unique_ptr<Session> session = joinLinuxSession());

  Device services();

  /// Delivers the answers that have arrived. To be called once a frame, and now and then while minimised.
  void update();

private:
  Home home_;
  std::unique_ptr<Session> session_;

public:
  const Folders& folders = home_.folders;
  Mailbox mailbox;
  StandardConsole console;
  SystemRandom secureRandom;
  DesktopSystem system;
  CurlHttp http;
  DesktopCredentials credentials{folders, *session_};
  Sheets sheets;
  DesktopSharing sharing{sheets, *session_, mailbox};
  DesktopNotifications notifications{system, *session_};
  PracticeStore store{system.info().isIos() ? StoreKind::Apple : StoreKind::Google, folders, sheets, mailbox};
  DesktopSocialSheets socialSheets{sheets};
  GraphClient social{http, credentials, secureRandom, folders, socialSheets};
  LocalAnalytics analytics{folders.caches / "analytics.log", system};
  NoAdverts adverts{mailbox};
  NoGameNetwork gameNetwork{mailbox};
};

}  // namespace device
