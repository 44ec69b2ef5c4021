#include "game/online/Requests.h"

#include "game/db/RecordIo.h"
#include "game/online/Parse.h"

// Where JSON looks for the writers of the records that the game shares with its server.
namespace wire {

static void to_json(game::Json& json, const OwnedIngredient& owned) {
  json = game::sentJson(owned);
}

static void to_json(game::Json& json, const OwnedDeco& owned) {
  json = game::sentJson(owned);
}

static void to_json(game::Json& json, const SushiLevel& learned) {
  json = game::sentJson(learned);
}

}  // namespace wire

namespace game {
namespace {

using wire::accountMember;

/// The name of a member of the user record.
template <class T>
std::string nameOf(T UserRecord::*member) {
  return std::string(sqlite::wireName(member));
}

Json increment(Json amount) {
  using namespace wire::change;
  return {{kOperation, kIncrement}, {kAmount, std::move(amount)}};
}

Json addUnique(Json objects) {
  using namespace wire::change;
  return {{kOperation, kAddUnique}, {kObjects, std::move(objects)}};
}

Json dishPointers(const std::vector<std::string>& objectIds) {
  Json pointers = Json::array();
  for (const auto& id : objectIds) pointers.push_back(sentJson(wire::Pointer{.className = "Sushi", .objectId = id}));
  return pointers;
}

}  // namespace

std::string signUpBody(const NewUser& user) {
  Json body{{nameOf(&UserRecord::username), user.credential.username},
            {wire::kPassword, user.credential.password},
            {accountMember("deviceId"), user.deviceId},
            {nameOf(&UserRecord::learnedSushi), dishPointers(user.learnedSushi)}};
  body.update(sentJson(user.lists));
  forEachAmount([&](const auto& amount) { body[amount.wire] = user.amounts.*amount.sent; });
  return toText(body);
}

std::string facebookBody(const FacebookIdentity& identity) {
  Json body{{nameOf(&UserRecord::facebookId), identity.id}};
  body[wire::kAuthData][wire::kAuthNetwork] = sentJson(wire::IdentityClaim{
      .id = identity.id, .accessToken = identity.accessToken, .expirationDate = identity.expirationDate});
  if (identity.firstName) body[nameOf(&UserRecord::firstName)] = *identity.firstName;
  if (identity.lastName) body[nameOf(&UserRecord::lastName)] = *identity.lastName;
  if (identity.email) body[accountMember("email")] = *identity.email;
  return toText(body);
}

std::string changeSetBody(const ChangeSet& changes) {
  Json body = sentJson(changes.lists);
  body[nameOf(&UserRecord::learnedSushi)] = addUnique(dishPointers(changes.newSushi));
  forEachAmount([&](const auto& amount) { body[amount.wire] = increment(changes.*amount.change); });
  return toText(body);
}

std::string dailyRewardBody(const DailyRewardClaim& claim) {
  Json body{{nameOf(&UserRecord::dailyRewards), addUnique(Json::array({claim.day}))}};
  if (claim.balance) body[*claim.balance] = increment(claim.amount);
  return toText(body);
}

std::string inviteRewardBody(const std::string& inviteId) {
  return toText({{nameOf(&UserRecord::collectedInviteRewards), addUnique(Json::array({inviteId}))}});
}

std::string versionBody(const std::string& versionJson) {
  return toText({{accountMember("currentVersion"), Json::parse(versionJson)}});
}

std::string levelDataParameters(bool isForced) {
  return toText({{"dummy", 1}, {"isForced", isForced}});
}

std::string highScoreParameters(const std::vector<StageResult>& stageResults) {
  Json entries = Json::array();
  for (const StageResult& result : stageResults) entries.push_back(toJson(result, /*withRegionId=*/true));
  return toText({{wire::kStageResults, entries}});
}

std::string helperParameters(const std::vector<std::string>& ignoreList, const std::vector<std::string>& facebookList,
                             Xp minXp, Xp maxXp) {
  return toText(sentJson(
      wire::HelperWish{.ignoreList = ignoreList, .facebookList = facebookList, .minXp = minXp, .maxXp = maxXp}));
}

std::string inviteParameters(const std::string& inviteCode) {
  return toText(sentJson(wire::Invitation{inviteCode}));
}

std::string highScoreCondition(const std::vector<std::string>& facebookIds, const std::string& userId) {
  using namespace wire::query;
  Json users{{sqlite::wireName(&wire::Pointer::className), wire::kUserClass}};
  Json& choices = users[kWhere][kOr];
  choices[0][accountMember("facebookId")][kIn] = facebookIds;
  if (!userId.empty()) choices[1][accountMember("objectId")] = userId;
  return toText({{sqlite::wireName(&HighScore::user), {{kInQuery, users}}}});
}

}  // namespace game
