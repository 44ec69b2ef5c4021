#pragma once

#include <string>

namespace device {
struct DeviceInfo;
class SecureRandom;
}  // namespace device

namespace game {

/// What an anonymous backend account signs in with.
struct Credential {
  /// Ten characters; public, since it is also the invite code.
  std::string username;
  /// 32 hex digits.
  std::string password;
};

Credential generateRandomCredential(device::SecureRandom& random, const device::DeviceInfo& info);

}  // namespace game
