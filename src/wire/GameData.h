#pragma once

// The game data, as `levelData` gives it from the files of content/gamedata/: the lists of its answer, and the members
// of their rows that the server reads as well as the game.

#include <string_view>

namespace wire {

/// The lists of the answer: the countries and stages, the dishes, the store's products and the draws' odds, and the
/// version of all that.
namespace levelData {
inline constexpr std::string_view kLocation = "location";
inline constexpr std::string_view kSushi = "sushi";
inline constexpr std::string_view kIap = "iap";
inline constexpr std::string_view kGacha = "gacha";
inline constexpr std::string_view kCurrentVersion = "currentVersion";
}  // namespace levelData

/// A row of `location`, by which the server reckons its chefs' scores.
namespace region {
inline constexpr std::string_view kRegionId = "regionId";
inline constexpr std::string_view kCountry = "country";
/// A stage's number, 0 for the tutorial's; absent for a country.
inline constexpr std::string_view kLocation = "location";
inline constexpr std::string_view kTarget = "target";
}  // namespace region

/// A row of `sushi`, by whose id and picture the server finds the dishes of helpers and chefs.
namespace dish {
inline constexpr std::string_view kObjectId = "objectId";
inline constexpr std::string_view kImgName = "imgName";
}  // namespace dish

}  // namespace wire
