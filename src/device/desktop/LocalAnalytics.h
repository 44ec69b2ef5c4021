#pragma once

#include <filesystem>
#include <vector>

#include "device/Analytics.h"
#include "device/System.h"

namespace device {

/// Both analytics providers of the desktop: one line of JSON for each event in a file, and nothing leaves the machine.
class LocalAnalytics : public Analytics, public LogAnalytics {
public:
  /// A log that has grown to this size becomes the one older log, whose name ends in ".old".
  static constexpr std::uintmax_t kLargestLog = 256 << 10;

  LocalAnalytics(std::filesystem::path log, const System& system) : log_(std::move(log)), system_(system) {}
  ~LocalAnalytics() override;

  void init(const AnalyticsOptions& options) override;
  void setCustomUserId(const std::string& userId) override;
  void design(const DesignEvent& event) override;
  void business(const BusinessEvent& event) override;

  void init(const std::string&, const std::string&) override {}
  void logEvent(const std::string& name, const Parameters& parameters) override;

private:
  void submit(std::string line);
  void release();
  void append(const std::string& line) const;

  std::filesystem::path log_;
  const System& system_;
  bool isHolding_ = false;
  bool archivesHeld_ = false;
  std::vector<std::string> held_;
};

}  // namespace device
