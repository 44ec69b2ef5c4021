#pragma once

#include "device/Crypto.h"
#include "device/Files.h"
#include "device/System.h"
#include "device/desktop/Session.h"

namespace device {

/// This computer, presenting itself as a phone.
class DesktopSystem : public System {
public:
  /// Adds to the phone's description the locale of the environment, and an id that is made once and kept.
  DesktopSystem(DeviceInfo phone, const Folders& folders, SecureRandom& random, Session& session);

  /// The frame loop ends when this turns true.
  bool exitRequested() const { return exitRequested_; }

  const DeviceInfo& info() const override { return info_; }
  std::time_t now() const override { return std::time(nullptr); }
  int utcOffset(std::time_t moment) const override;
  void setIdleTimer(bool enabled) override { session_.allowScreenSaver(enabled); }
  void requestExit() override { exitRequested_ = true; }

private:
  DeviceInfo info_;
  Session& session_;
  bool exitRequested_ = false;
};

}  // namespace device
