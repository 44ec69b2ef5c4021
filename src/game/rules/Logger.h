/*
 * Gives a module four logging methods that differ only in the level they pass on. All of them end
 * in the private `log`, which filters by level and picks the destination.
 */
#pragma once

#include <string>
#include <string_view>

#include "device/Url.h"
#include "game/config/Constants.h"

namespace device {
class Console;
class LogAnalytics;
}  // namespace device

namespace game {

struct Config;

/// One module's messages: printed in the simulator, sent to the second analytics provider on a device.
class Logger {
public:
  Logger(std::string fileName, const Config& config, device::Console& console, device::LogAnalytics& analytics);

  void debug(std::string_view message, const device::Parameters& params = {}) { log(LogLevel::Debug, message, params); }
  void info(std::string_view message, const device::Parameters& params = {}) { log(LogLevel::Info, message, params); }
  void warn(std::string_view message, const device::Parameters& params = {}) { log(LogLevel::Warn, message, params); }
  void error(std::string_view message, const device::Parameters& params = {}) { log(LogLevel::Error, message, params); }

private:
  void log(LogLevel level, std::string_view message, const device::Parameters& params);

  std::string fileName_;
  // Held by reference, like the console and the analytics, so all three must outlive the logger.
  // The settings are read at each message, so a changed level applies from the next one.
  const Config& config_;
  device::Console& console_;
  device::LogAnalytics& analytics_;
};

}  // namespace game
