#include "game/config/Config.h"

#include <stdexcept>

namespace game {
namespace {

using device::DeviceInfo;
using device::PlatformName;

constexpr std::string_view kTabletEnding = ".hd";

/// Where the edition's name begins in a package identifier, which is where its prefix ends.
std::size_t editionStart(std::string_view packageId) {
  if (packageId.ends_with(kTabletEnding)) packageId.remove_suffix(kTabletEnding.size());
  const auto dot = packageId.rfind('.');
  return dot == packageId.npos ? 0 : dot + 1;
}

std::string packageIdOn(const DeviceInfo& device, const BuildSettings& build) {
  const auto& id = build.packageId;
  if (device.platformName != PlatformName::IPhoneOs || id.find("japan") == id.npos) return id;
  return build.japanPrefix + id.substr(editionStart(id));
}

Edition editionOf(const std::string& packageId) {
  auto name = std::string_view(packageId).substr(editionStart(packageId));
  name = name.substr(0, name.find('.'));
  for (const auto edition : {Edition::World, Edition::Japan, Edition::Korea, Edition::Taiwan, Edition::China}) {
    if (name == nameOf(edition)) return edition;
  }
  throw std::invalid_argument("The package identifier \"" + packageId + "\" names no edition.");
}

Platform platformOf(const DeviceInfo& device, bool isHD) {
  if (isHD) return Platform::IPad;
  return device.platformName == PlatformName::IPhoneOs ? Platform::IPhoneOs : Platform::Android;
}

const char* storyNamespaceOf(Edition edition) {
  constexpr const char* kNamespaces[] = {"vodivedozad", "ridazududezevuvi", "zudurovodeduz", "vovivadezovide",
                                         "duduzuvuvevar"};
  return kNamespaces[static_cast<int>(edition)];
}

std::string defaultReviewId(const Keys& keys) {
  if (keys.platform == Platform::Android) return keys.PACKAGEID;
  const bool isInStore = keys.platform != Platform::IPad || keys.EDITION != Edition::Japan;
  return isInStore ? "100000001" : "";
}

Keys keysOf(const BuildSettings& build, const DeviceInfo& device) {
  Keys keys{build.keys};
  keys.isStagging = build.isStagging;
  keys.PACKAGEID = keys.UNIQUEAPPID = packageIdOn(device, build);
  keys.isHD = keys.PACKAGEID.find("hd") != std::string::npos;
  keys.platform = platformOf(device, keys.isHD);
  keys.EDITION = editionOf(keys.PACKAGEID);

  keys.PARSE = build.isStagging ? build.staging : build.production;
  keys.backendAddress = build.backendAddress;
  while (keys.backendAddress.ends_with('/')) keys.backendAddress.pop_back();
  keys.probeAddress = build.probeAddress.empty() ? keys.backendAddress : build.probeAddress;

  if (keys.FACEBOOK.NAMESPACE.empty()) keys.FACEBOOK.NAMESPACE = storyNamespaceOf(keys.EDITION);
  if (keys.REVIEWID.empty()) keys.REVIEWID = defaultReviewId(keys);
  return keys;
}

Settings settingsOf(const BuildSettings& build, const DeviceInfo& device, const Keys& keys) {
  Settings settings{.isDemo = build.isDemo, .isKindle = build.isKindle, .isHD = keys.isHD};
  settings.advertisment.enabled = build.adverts;
  settings.device.simulator = device.isSimulator;
  settings.invite.htmlBody =
      "<html><body>Come join me in this world best Sushi Game! " + keys.VANTLINK + "</body></html>";
  return settings;
}

DisplayConfig displayOf(const DeviceInfo& device, bool isHD) {
  if (isHD && device.model.starts_with("iPad")) {
    return {.contentWidth = 512, .contentHeight = 384, .scaleFor2x = 2, .scaleFor4x = 4};
  }
  if (device.model.starts_with("iP")) return {.contentWidth = device.pixelHeight > 960 ? 568 : 480};
  const bool isLong = device.pixelHeight * 100 > device.pixelWidth * 172;
  return {.contentWidth = isLong ? 570 : 512};
}

}  // namespace

Config::Config(const BuildSettings& build, const DeviceInfo& device)
    : keys(keysOf(build, device)),
      settings(settingsOf(build, device, keys)),
      levelDesign(keys.isHD ? kTabletLevelDesign : LevelDesign{}),
      display(displayOf(device, keys.isHD)) {}

}  // namespace game
