/*
 * Draws a username, "i" or a random digit before nine hex digits, and a password from the secure
 * random source.
 */
#include "game/rules/Credential.h"

#include "device/Crypto.h"
#include "device/DeviceInfo.h"

namespace game {

Credential generateRandomCredential(device::SecureRandom& random, const device::DeviceInfo& info) {
  const std::string mark = info.isIos() ? "i" : std::to_string(random.below(10));
  return {.username = mark + random.hex(9), .password = random.hex(32)};
}

}  // namespace game
