#pragma once

// The paths of the backend's REST interface, as the game asks for them and the server answers them: the root, the
// first step of each path, and the classes and functions named in the second.

#include <string>
#include <string_view>

namespace wire {

/// What every path of the REST interface lies under.
inline constexpr std::string_view kRestRoot = "/1/";

namespace path {
/// A sign-up, `POST users`, and a change of one's account, `PUT users/{objectId}`.
inline constexpr std::string_view kUsers = "users";
/// A sign-in, `GET login?username=...&password=...`.
inline constexpr std::string_view kLogin = "login";
/// A query of a class, `GET classes/{class}`.
inline constexpr std::string_view kClasses = "classes";
/// A call, `POST functions/{function}`.
inline constexpr std::string_view kFunctions = "functions";

/// The path of a step and a name below it, as "functions/levelData".
inline std::string below(std::string_view step, std::string_view name) {
  std::string joined(step);
  joined += '/';
  joined += name;
  return joined;
}

/// The whole path of a step, or of a name below it, as "/1/functions/levelData".
inline std::string fromRoot(std::string_view step, std::string_view name = {}) {
  std::string whole(kRestRoot);
  whole += name.empty() ? std::string(step) : below(step, name);
  return whole;
}
}  // namespace path

/// The classes that a game may query.
namespace className {
inline constexpr std::string_view kHighScore = "HighScore";
inline constexpr std::string_view kAnnouncement = "Announcement";
}  // namespace className

/// The functions that a game may call.
namespace function {
/// The game data, see GameData.h.
inline constexpr std::string_view kLevelData = "levelData";
inline constexpr std::string_view kGetHelpers = "getHelpers";
inline constexpr std::string_view kSubmitHighScore = "submitHighScore";
inline constexpr std::string_view kInviteFriends = "inviteFriends";
}  // namespace function

}  // namespace wire
