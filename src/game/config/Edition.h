#pragma once

#include <string_view>

namespace game {

/// The market that a build serves.
enum class Edition { World, Japan, Korea, Taiwan, China };

/// What the per-platform keys and the store's products are chosen by. The tablet build is a platform of its own.
enum class Platform { Android, IPhoneOs, IPad };

/// "world", "japan", "korea", "taiwan" or "china".
constexpr std::string_view nameOf(Edition edition) {
  constexpr std::string_view kNames[] = {"world", "japan", "korea", "taiwan", "china"};
  return kNames[static_cast<int>(edition)];
}

/// "Android", "iPhone OS" or "iPad".
constexpr std::string_view nameOf(Platform platform) {
  constexpr std::string_view kNames[] = {"Android", "iPhone OS", "iPad"};
  return kNames[static_cast<int>(platform)];
}

}  // namespace game
