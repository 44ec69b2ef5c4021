#pragma once

#include <string>
#include <string_view>

namespace device {

/// The operating system that a device reports. The last two are those of the development simulator.
enum class PlatformName { Android, IPhoneOs, MacOsX, Win };

/// What a device says about itself.
struct DeviceInfo {
  PlatformName platformName = PlatformName::Android;
  std::string model = "Desktop";
  bool isSimulator = false;

  /// The screen held upright, so the height is its long side.
  int pixelWidth = 640;
  int pixelHeight = 1140;

  std::string locale = "en_US";
  /// The language of the device's own interface.
  std::string language = "en";

  std::string deviceId;
  std::string appVersion = "1.0.0";

  /// The iOS platform, or an iPhone or iPad in the simulator.
  bool isIos() const { return platformName == PlatformName::IPhoneOs || model.starts_with("iP"); }

  /// One of "android" (570 units wide), "android-short" (512), "iphone" (568), "iphone-short" (480), "ipad" and
  /// "simulator". Throws std::invalid_argument for any other name.
  static DeviceInfo preset(std::string_view name);
};

}  // namespace device
