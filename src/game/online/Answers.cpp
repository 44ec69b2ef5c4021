#include "game/online/Answers.h"

#include <fmt/format.h>

#include <algorithm>

#include "device/Files.h"
#include "game/db/Json.h"

namespace game {
namespace {

/// A member that may be a number or a text, as text.
std::string scalarText(const Json& json, const char* name) {
  const Json value = json.contains(name) && json[name].is_primitive() ? json[name] : Json();
  if (value.is_null()) return {};
  return value.is_string() ? value.get<std::string>() : toText(value);
}

std::optional<std::string> versionOf(const Json& json, const char* name) {
  if (!json.contains(name) || json[name].is_null()) return std::nullopt;
  if (!json[name].is_primitive()) throw MalformedJson("not a version");
  return toText(json[name]);
}

/// For a name that becomes part of a picture's file name.
void requirePictureName(const std::string& name) {
  if (!name.empty() && !device::isPlainFileName(name)) throw MalformedJson("not a picture name");
}

/// A member of the player's progress with an amount beyond what the game can hold is left out and noted, so that the
/// rest of the sign-in still serves and the saved game keeps its own value. A value of the wrong kind still spoils the
/// whole answer.
template <class T>
void readProgress(const Json& json, const char* name, T& field, std::vector<std::string>& refused) {
  T value = field;
  try {
    readOptional(json, name, value);
    field = std::move(value);
  } catch (const OutOfRange& error) {
    refused.push_back(fmt::format("{} ({})", name, error.what()));
  }
}

/// A reference to a backend object.
struct Pointer {
  std::string objectId;
};

void from_json(const Json& json, Pointer& pointer) {
  readRequired(json, "objectId", pointer.objectId);
}

}  // namespace

static void from_json(const Json& json, OwnedIngredient& owned) {
  readRequired(json, "id", owned.id);
  readRequired(json, "q", owned.q);
  readOptional(json, "inUse", owned.inUse);
}

static void from_json(const Json& json, OwnedDeco& owned) {
  readRequired(json, "itemId", owned.itemId);
  readOptional(json, "inUse", owned.inUse);
}

static void from_json(const Json& json, SushiLevel& learned) {
  readRequired(json, "objectId", learned.objectId);
  readOptional(json, "level", learned.level);
}

static void from_json(const Json& json, UserRecord& user) {
  readOptional(json, "objectId", user.objectId);
  readOptional(json, "username", user.username);
  readOptional(json, "facebookId", user.facebookId);
  readOptional(json, "firstName", user.firstName);
  readOptional(json, "lastName", user.lastName);
  readProgress(json, "coin", user.coin, user.refused);
  readProgress(json, "diamond", user.diamond, user.refused);
  readProgress(json, "palPoint", user.palPoint, user.refused);
  readProgress(json, "fridgeCap", user.fridgeCap, user.refused);
  readProgress(json, "userXp", user.userXp, user.refused);
  readProgress(json, "sushiLevel", user.sushiLevel, user.refused);
  readProgress(json, "ownedIngredient", user.ownedIngredient, user.refused);
  readProgress(json, "ownedDeco", user.ownedDeco, user.refused);
  readProgress(json, "dailyRewards", user.dailyRewards, user.refused);
  readProgress(json, "collectedInviteRewards", user.collectedInviteRewards, user.refused);
  user.currentCode = versionOf(json, "currentCode");

  std::optional<std::vector<Pointer>> drawn;
  readProgress(json, "learnedSushi", drawn, user.refused);
  if (drawn) {
    user.learnedSushi.emplace();
    for (Pointer& dish : *drawn) user.learnedSushi->push_back(std::move(dish.objectId));
  }
  if (json.contains("inviteFriends") && !json["inviteFriends"].is_null()) {
    user.inviteFriends = static_cast<int>(json["inviteFriends"].get_ref<const Json::array_t&>().size());
  }
}

static void from_json(const Json& json, RegionRecord& region) {
  readRequired(json, "regionId", region.regionId);
  readRequired(json, "country", region.country);
  readOptional(json, "name", region.name);
  readOptional(json, "refName", region.refName);
  readOptional(json, "desc", region.desc);
  readOptional(json, "parent", region.parent);
  readOptional(json, "location", region.location);
  readOptional(json, "target", region.target);
  readOptional(json, "stamina", region.stamina);
  readOptional(json, "treasureId", region.treasureId);
}

static void from_json(const Json& json, SushiObject& sushi) {
  readRequired(json, "objectId", sushi.objectId);
  readRequired(json, "itemId", sushi.itemId);
  readRequired(json, "type", sushi.type);
  readOptional(json, "name", sushi.name);
  readOptional(json, "imgName", sushi.imgName);
  readOptional(json, "ingredient", sushi.ingredient);
  readOptional(json, "unlockMethod", sushi.unlockMethod);
  readOptional(json, "price", sushi.price);
  readOptional(json, "unlockCoin", sushi.unlockCoin);
  readOptional(json, "unlockDiamond", sushi.unlockDiamond);
  readOptional(json, "unlockLevel", sushi.unlockLevel);
  readOptional(json, "waitingTime", sushi.waitingTime);
  readOptional(json, "ranking", sushi.ranking);
  readOptional(json, "maxLevel", sushi.maxLevel);
  readOptional(json, "country", sushi.country);
  readOptional(json, "useInJapan", sushi.useInJapan);
  requirePictureName(sushi.imgName);
}

static void from_json(const Json& json, IapRecord& product) {
  readRequired(json, "objectId", product.objectId);
  readRequired(json, "itemId", product.itemId);
  readOptional(json, "platform", product.platform);
  readOptional(json, "imgName", product.imgName);
  readOptional(json, "sequence", product.sequence);
  readOptional(json, "discount", product.discount);
  readOptional(json, "en", product.en);
  readOptional(json, "jp", product.jp);
  readOptional(json, "kr", product.kr);
  product.value = scalarText(json, "value");
}

static void from_json(const Json& json, GachaRecord& odds) {
  readRequired(json, "objectId", odds.objectId);
  readRequired(json, "currency", odds.currency);
  readRequired(json, "odd", odds.odd);
  readOptional(json, "wasabiOdd", odds.wasabiOdd);
  readOptional(json, "rank", odds.rank);
}

static void from_json(const Json& json, HelperRecord& helper) {
  readRequired(json, "facebookId", helper.facebookId);
  readOptional(json, "objectId", helper.objectId);
  readOptional(json, "lastName", helper.lastName);
  readOptional(json, "fakeHelper", helper.fakeHelper);
  readOptional(json, "level", helper.level);
  readOptional(json, "userXp", helper.userXp);
  readOptional(json, "learnedSushi", helper.learnedSushi);
  readOptional(json, "sushiLevel", helper.sushiLevel);
  requirePictureName(helper.facebookId);
}

static void from_json(const Json& json, HighScore& score) {
  readRequired(json, "regionId", score.regionId);
  readRequired(json, "totalXp", score.totalXp);
  readRequired(json, "user", score.user);
  readOptional(json, "beatBoss", score.beatBoss);
}

static void from_json(const Json& json, AnnouncementRecord& news) {
  readRequired(json, "objectId", news.objectId);
  readOptional(json, "messageTitle", news.messageTitle);
  readOptional(json, "message", news.message);
  readOptional(json, "createdAt", news.createdAt);
  readOptional(json, "icon", news.icon);
  readOptional(json, "messageType", news.messageType);
  readOptional(json, "rewardType", news.rewardType);
  readOptional(json, "rewardName", news.rewardName);
  news.value = scalarText(json, "value");
}

template <class Row>
static std::optional<std::vector<Row>> decodeList(std::string_view body, const char* member) {
  return decodeJson(body, [&](const Json& answer) { return readAs<std::vector<Row>>(answer.at(member)); });
}

std::optional<Session> decodeSession(std::string_view body) {
  return decodeJson(body, [](const Json& answer) {
    Session session{.user = readAs<UserRecord>(answer)};
    readRequired(answer, "sessionToken", session.sessionToken);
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
  return decodeJson(body, [](const Json& answer) { return readAs<int>(answer.at("code")); });
}

std::optional<LevelData> decodeLevelData(std::string_view body) {
  return decodeJson(body, [](const Json& answer) {
    const Json& result = answer.at("result");
    LevelData data;
    readOptional(result, "location", data.location);
    readOptional(result, "sushi", data.sushi);
    readOptional(result, "iap", data.iap);
    readOptional(result, "gacha", data.gacha);
    data.currentVersion = versionOf(result, "currentVersion");
    return data;
  });
}

std::optional<std::vector<HelperRecord>> decodeHelpers(std::string_view body) {
  return decodeList<HelperRecord>(body, "result");
}

std::optional<std::vector<HighScore>> decodeHighScores(std::string_view body) {
  return decodeList<HighScore>(body, "results");
}

std::optional<std::vector<AnnouncementRecord>> decodeAnnouncements(std::string_view body) {
  return decodeList<AnnouncementRecord>(body, "results");
}

}  // namespace game
