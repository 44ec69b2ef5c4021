/*
 * Sends each message to one place, chosen by the device settings, after putting the module's name
 * in front.
 */
#include "game/rules/Logger.h"

#include "device/Analytics.h"
#include "device/Console.h"
#include "game/config/Config.h"

namespace game {

Logger::Logger(std::string fileName, const Config& config, device::Console& console, device::LogAnalytics& analytics)
    : fileName_(std::move(fileName)), config_(config), console_(console), analytics_(analytics) {
  // Analytics is set up under the same two conditions that `log` checks before it sends.
  if (!config.settings.device.simulator && config.settings.analytics.enable)
    analytics.init("flurry", config.keys.FLURRY);
}

void Logger::log(LogLevel level, std::string_view message, const device::Parameters& params) {
  const Settings& settings = config_.settings;
  const std::string text = fileName_ + ": " + std::string(message);
  // The simulator never reaches the analytics branch, even when printing is switched off or the
  // level is filtered out.
  if (settings.device.simulator) {
    if (settings.logger.enable && level <= settings.logger.level) console_.print(text);
  } else if (settings.analytics.enable && level <= settings.analytics.level) {
    analytics_.logEvent(settings.analytics.flurry.prefix + text, params);
  }
}

}  // namespace game
