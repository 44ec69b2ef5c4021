/*
 * Assembles the desktop's services, hands them to the game as one Device and drives once a frame
 * those that have something to deliver.
 */
#include "device/desktop/DesktopDevice.h"

#include <iostream>

namespace device {

void StandardConsole::print(std::string_view line) {
  std::cout << line << std::endl;
}

// Members are built in the order of their declaration, not of this list. The folders must exist
// and be locked before the system keeps its id in them, and the sheets take the language that the
// system has read.
DesktopDevice::DesktopDevice(DeviceInfo phone, engine::Group& sheetLayer, Folders wanted,
                             std::unique_ptr<Session> session)
    : home_(std::move(wanted)),
      session_(std::move(session)),
      system(std::move(phone), folders, secureRandom, *session_),
      sheets(sheetLayer, system.info().language) {}

Device DesktopDevice::services() {
  return {.system = system,
          .folders = folders,
          .console = console,
          .credentials = credentials,
          .secureRandom = secureRandom,
          .http = http,
          .alerts = sheets,
          .sharing = sharing,
          .twitter = sharing,
          .notifications = notifications,
          .store = store,
          .social = social,
          .gameNetwork = gameNetwork,
          .analytics = analytics,
          .logAnalytics = analytics,
          .interstitials = adverts,
          .fullscreenAds = adverts,
          .crossPromotion = adverts};
}

void DesktopDevice::update() {
  session_->update();
  http.update();
  notifications.update();
  // Last, so that what the callbacks above post here need not wait for the next frame.
  mailbox.deliver();
}

}  // namespace device
