#pragma once

#include <optional>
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

/// The country of the one restaurant that every day of the edition takes place in, whatever country or city of its map
/// the stage lies in, and whose decorations its store sells. Each country of the world edition has its own.
constexpr std::optional<int> homeCountryOf(Edition edition) {
  switch (edition) {
    case Edition::Japan: return 1;
    case Edition::Korea: return 2;
    case Edition::Taiwan: return 3;
    case Edition::China: return 4;
    case Edition::World: break;
  }
  return std::nullopt;
}

/// "Android", "iPhone OS" or "iPad".
constexpr std::string_view nameOf(Platform platform) {
  constexpr std::string_view kNames[] = {"Android", "iPhone OS", "iPad"};
  return kNames[static_cast<int>(platform)];
}

}  // namespace game
