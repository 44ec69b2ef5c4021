/*
 * Checks how Config turns a package id, a device and a few build settings into keys, starting
 * coins and a content size. A table of package and device pairs covers the usual combinations, and
 * separate tests cover the screen ratio, refused input and explicit settings.
 */
#include <gtest/gtest.h>

#include "game/config/Config.h"

namespace game {
namespace {

using device::DeviceInfo;

Config configOf(const std::string& packageId, std::string_view device) {
  return Config({.packageId = packageId}, DeviceInfo::preset(device));
}

TEST(Config, DerivesTheBuildsIdentityFromThePackageAndTheDevice) {
  // An id ending in ".hd" yields Platform::IPad and 2000 coins even on an android device, while an
  // ipad running a plain id counts as IPhoneOs with 1000. The app id differs from the package id
  // only in the two Japan rows on Apple devices; Japan on android-short keeps its own.
  const struct {
    const char *packageId, *device, *appId;
    Edition edition;
    Platform platform;
    int coins, width, height;
  } cases[] = {
      {"a.b.world", "android", "a.b.world", Edition::World, Platform::Android, 1000, 570, 320},
      {"a.b.china", "simulator", "a.b.china", Edition::China, Platform::Android, 1000, 570, 320},
      {"a.b.japan", "android-short", "a.b.japan", Edition::Japan, Platform::Android, 1000, 512, 320},
      {"a.b.korea", "iphone-short", "a.b.korea", Edition::Korea, Platform::IPhoneOs, 1000, 480, 320},
      {"a.b.japan", "iphone", "example.publisher.tamberlo.japan", Edition::Japan, Platform::IPhoneOs, 1000, 568, 320},
      {"a.b.world", "ipad", "a.b.world", Edition::World, Platform::IPhoneOs, 1000, 568, 320},
      {"a.b.japan.hd", "ipad", "example.publisher.tamberlo.japan.hd", Edition::Japan, Platform::IPad, 2000, 512, 384},
      {"a.b.taiwan.hd", "android", "a.b.taiwan.hd", Edition::Taiwan, Platform::IPad, 2000, 570, 320},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(std::string(expected.packageId) + " on " + expected.device);
    const auto config = configOf(expected.packageId, expected.device);
    EXPECT_EQ(config.keys.UNIQUEAPPID, expected.appId);
    EXPECT_EQ(config.keys.EDITION, expected.edition);
    EXPECT_EQ(config.keys.platform, expected.platform);
    EXPECT_EQ(config.levelDesign.initialCoin, expected.coins);
    EXPECT_EQ(config.display.contentWidth, expected.width);
    EXPECT_EQ(config.display.contentHeight, expected.height);
  }
}

// The limit itself still counts as short: 1720 / 1000 gives a width of 512, and one pixel more
// gives 570.
TEST(Config, AScreenIsLongOnlyBeyondTheRatio) {
  EXPECT_EQ(Config({}, {.pixelWidth = 1000, .pixelHeight = 1720}).display.contentWidth, 512);
  EXPECT_EQ(Config({}, {.pixelWidth = 1000, .pixelHeight = 1721}).display.contentWidth, 570);
}

// The edition word must stand in its own place: "a.world.b" contains "world" and still throws.
TEST(Config, RefusesAnUnknownEditionOrDevice) {
  EXPECT_THROW(configOf("a.b.mars", "android"), std::invalid_argument);
  EXPECT_THROW(configOf("a.world.b", "android"), std::invalid_argument);
  EXPECT_THROW(configOf("a.b.world", "toaster"), std::invalid_argument);
}

TEST(Config, ASettingWinsOverWhatWouldBeDerived) {
  BuildSettings build{.backendAddress = "https://host:8/", .production = {"live", ""}, .staging = {"trial", ""}};
  // With isStagging unset the production pair is used, the probe address is the backend address
  // without its trailing slash, and REVIEWID falls back to the package id.
  const Keys derived = Config(build).keys;
  EXPECT_EQ(derived.PARSE.APPID, "live");
  EXPECT_EQ(derived.probeAddress, "https://host:8");
  EXPECT_EQ(derived.REVIEWID, build.packageId);

  build.isStagging = true;
  build.probeAddress = "http://other";
  build.keys.REVIEWID = "entry";
  const Keys given = Config(build).keys;
  EXPECT_EQ(given.PARSE.APPID, "trial");
  EXPECT_EQ(given.probeAddress, "http://other");
  EXPECT_EQ(given.REVIEWID, "entry");
}

}  // namespace
}  // namespace game
