#pragma once

// Reads the bodies of the backend's answers. Each gives nothing for a body that is cut short, lacks what the game
// relies on or holds a value of the wrong type.

#include <optional>
#include <string_view>
#include <vector>

#include "game/db/BackendRecords.h"
#include "game/online/ParseResult.h"

namespace game {

/// The answer to a sign-up or a login.
struct Session {
  UserRecord user;
  std::string sessionToken;
};

std::optional<Session> decodeSession(std::string_view body);
std::optional<UserRecord> decodeUser(std::string_view body);
std::optional<Accepted> decodeAccepted(std::string_view body);
std::optional<int> decodeErrorCode(std::string_view body);
std::optional<LevelData> decodeLevelData(std::string_view body);
std::optional<std::vector<HelperRecord>> decodeHelpers(std::string_view body);
std::optional<std::vector<HighScore>> decodeHighScores(std::string_view body);
std::optional<std::vector<AnnouncementRecord>> decodeAnnouncements(std::string_view body);

}  // namespace game
