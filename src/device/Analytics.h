#pragma once

#include <optional>
#include <string>

#include "device/Service.h"
#include "device/Url.h"

namespace device {

struct AnalyticsOptions {
  std::string gameKey;
  std::string secretKey;
  std::string buildName;
  bool submitSystemInfo = false;
  bool archiveEvents = false;
  /// Holds events back until `setCustomUserId`.
  bool waitForCustomUserId = false;
  bool isDebug = false;
  bool runInSimulator = false;
};

struct DesignEvent {
  std::string id;
  /// Empty when the event has none.
  std::string area;
  std::optional<double> value;

  bool operator==(const DesignEvent&) const = default;
};

struct BusinessEvent {
  std::string id;
  int amount = 0;
  std::string currency;

  bool operator==(const BusinessEvent&) const = default;
};

/// Counts what players do and buy.
class Analytics : public Service {
public:
  virtual void init(const AnalyticsOptions& options) = 0;
  virtual void setCustomUserId(const std::string& userId) = 0;
  virtual void design(const DesignEvent& event) = 0;
  virtual void business(const BusinessEvent& event) = 0;
};

/// The second analytics provider, which receives the logger's messages on devices.
class LogAnalytics : public Service {
public:
  virtual void init(const std::string& provider, const std::string& key) = 0;
  virtual void logEvent(const std::string& name, const Parameters& parameters) = 0;
};

}  // namespace device
