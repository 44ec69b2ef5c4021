#pragma once

#include <ctime>

#include "device/DeviceInfo.h"
#include "device/Service.h"
#include "engine/base/Signal.h"

namespace device {

enum class SystemEvent { ApplicationStart, ApplicationSuspend, ApplicationResume, ApplicationExit };

/// The device itself: its description, its wall clock and the application's life on it.
class System : public Service {
public:
  /// Announced by whoever runs the frames.
  engine::Signal<SystemEvent> events;

  virtual const DeviceInfo& info() const = 0;

  /// The device clock in whole seconds since the epoch. The player may set it, so it can jump either way.
  virtual std::time_t now() const = 0;

  /// Local time minus UTC at that moment, in seconds.
  virtual int utcOffset(std::time_t moment) const = 0;

  std::tm localTime(std::time_t moment) const;

  /// The moment of a local date and time. Fields may overflow: the 32nd of January is the 1st of February.
  std::time_t fromLocalTime(std::tm local) const;

  /// Whether the screen may dim and lock while the game runs.
  virtual void setIdleTimer(bool enabled) = 0;

  /// Ends the application when the current frame is over.
  virtual void requestExit() = 0;
};

}  // namespace device
