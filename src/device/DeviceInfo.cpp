/*
 * Turns a preset's name into a device description, naming only the fields that differ from the
 * defaults in `DeviceInfo`, so changing a default changes presets too.
 */
#include "device/DeviceInfo.h"

#include <stdexcept>

namespace device {

DeviceInfo DeviceInfo::preset(std::string_view name) {
  using enum PlatformName;
  if (name == "android") return {};
  // The width stays 640, giving 640 by 1024.
  if (name == "android-short") return {.pixelHeight = 1024};
  if (name == "iphone") return {.platformName = IPhoneOs, .model = "iPhone", .pixelHeight = 1136};
  if (name == "iphone-short") return {.platformName = IPhoneOs, .model = "iPhone", .pixelHeight = 960};
  if (name == "ipad") return {.platformName = IPhoneOs, .model = "iPad", .pixelWidth = 768, .pixelHeight = 1024};
  if (name == "simulator") return {.platformName = MacOsX, .isSimulator = true};
  throw std::invalid_argument("There is no device \"" + std::string(name) + "\".");
}

}  // namespace device
