/*
 * Assembles the simulated phone, hands its parts to the game as one Device, and moves its time.
 * Both advance() and settle() go through deliver(), the first once with the elapsed time, the
 * second repeatedly with none.
 */
#include "support/device/ScriptedDevice.h"

namespace device {
namespace {

constexpr int kLongestChain = 1000;

DeviceInfo withId(DeviceInfo info, SecureRandom& random) {
  // An ID given by the test is kept; otherwise one is drawn from the seeded generator.
  if (info.deviceId.empty()) info.deviceId = random.hex(32);
  return info;
}

}  // namespace

ScriptedDevice::ScriptedDevice(DeviceInfo info, std::uint64_t seed)
    : folders{home_.path() / "documents", home_.path() / "caches"},
      secureRandom(seed),
      system(withId(std::move(info), secureRandom)) {
  std::filesystem::create_directory(folders.documents);
  std::filesystem::create_directory(folders.caches);
  if (system.info().platformName == PlatformName::Android) store.offered = {StoreKind::Google};
  if (system.info().platformName == PlatformName::IPhoneOs) store.offered = {StoreKind::Apple};
}

Device ScriptedDevice::services(SocialNetwork& socialClient) {
  return {system,      folders,   console,      credentials,   secureRandom,  http,
          alerts,      sharing,   twitter,      notifications, store,         socialClient,
          gameNetwork, analytics, logAnalytics, interstitials, fullscreenAds, crossPromotion};
}

void ScriptedDevice::advance(engine::Millis elapsed) {
  system.advance(elapsed);
  deliver(elapsed);
}

void ScriptedDevice::settle() {
  for (int round = 0; deliver(0ms); ++round) {
    // Rounds 0 to 999 may deliver something; one more that does ends the loop with an error.
    if (round == kLongestChain) throw std::runtime_error("The game asks the device again and again without a pause.");
  }
}

bool ScriptedDevice::deliver(engine::Millis elapsed) {
  const bool answered = http.advance(elapsed);
  // The mailbox stands first in the || so that it is delivered even when HTTP had work.
  return mailbox_.deliver() || answered;
}

std::uint64_t ScriptedDevice::nextSeed() {
  static std::uint64_t last = 0;
  return ++last;
}

}  // namespace device
