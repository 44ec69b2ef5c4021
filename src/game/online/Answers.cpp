#include "game/online/Answers.h"

#include <algorithm>

#include "device/Files.h"
#include "game/db/RecordIo.h"

namespace game {
namespace {

/// For a name that becomes part of a picture's file name.
void requirePictureName(const std::string& name) {
  if (!name.empty() && !device::isPlainFileName(name)) throw MalformedJson("not a picture name");
}

}  // namespace

// The records in the account's lists are read after their lists of fields alone.
template <>
struct JsonReader<OwnedIngredient> : ListReader<OwnedIngredient> {};
template <>
struct JsonReader<OwnedDeco> : ListReader<OwnedDeco> {};
template <>
struct JsonReader<SushiLevel> : ListReader<SushiLevel> {};

/// A member of the player's progress with an amount beyond what the game can hold is left out and noted, so that the
/// rest of the sign-in still serves and the saved game keeps its own value. A value of the wrong kind still spoils the
/// whole answer.
static void from_json(const Json& json, UserRecord& user) {
  readSent(json, user, &user.refused);
}

static void from_json(const Json& json, RegionRecord& region) {
  readSent(json, region);
}

static void from_json(const Json& json, SushiObject& sushi) {
  readSent(json, sushi);
  requirePictureName(sushi.imgName);
}

static void from_json(const Json& json, IapRecord& product) {
  readSent(json, product);
}

static void from_json(const Json& json, GachaRecord& odds) {
  readSent(json, odds);
}

static void from_json(const Json& json, HelperRecord& helper) {
  readSent(json, helper);
  requirePictureName(helper.facebookId);
}

static void from_json(const Json& json, HighScore& score) {
  readSent(json, score);
}

static void from_json(const Json& json, AnnouncementRecord& news) {
  readSent(json, news);
}

template <class Row>
static std::optional<std::vector<Row>> decodeList(std::string_view body, std::string_view member) {
  return decodeJson(body, [&](const Json& answer) { return readAs<std::vector<Row>>(answer.at(member)); });
}

std::optional<Session> decodeSession(std::string_view body) {
  return decodeJson(body, [](const Json& answer) {
    Session session{.user = readAs<UserRecord>(answer)};
    readRequired(answer, wire::accountMember("sessionToken"), session.sessionToken);
    // The token goes into a header, where a line break would start another.
    const bool printable = std::ranges::all_of(session.sessionToken, [](char c) { return c > ' ' && c <= '~'; });
    if (session.user.objectId.empty() || session.sessionToken.empty() || !printable) throw MalformedJson("no session");
    return session;
  });
}

std::optional<UserRecord> decodeUser(std::string_view body) {
  return decodeJson(body, readAs<UserRecord>);
}

std::optional<Accepted> decodeAccepted(std::string_view body) {
  return decodeJson(body, [](const Json& answer) {
    if (!answer.is_object()) throw MalformedJson("not an object");
    return Accepted();
  });
}

std::optional<int> decodeErrorCode(std::string_view body) {
  return decodeJson(body,
                    [](const Json& answer) { return readAs<int>(answer.at(fields::wireName(&wire::Failure::code))); });
}

std::optional<LevelData> decodeLevelData(std::string_view body) {
  return decodeJson(body, [](const Json& answer) {
    LevelData data;
    readSent(answer.at(wire::kFunctionResult), data);
    return data;
  });
}

std::optional<std::vector<HelperRecord>> decodeHelpers(std::string_view body) {
  return decodeList<HelperRecord>(body, wire::kFunctionResult);
}

std::optional<std::vector<HighScore>> decodeHighScores(std::string_view body) {
  return decodeList<HighScore>(body, wire::query::kResults);
}

std::optional<std::vector<AnnouncementRecord>> decodeAnnouncements(std::string_view body) {
  return decodeList<AnnouncementRecord>(body, wire::query::kResults);
}

}  // namespace game
