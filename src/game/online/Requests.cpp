#include "game/online/Requests.h"

#include "game/db/Json.h"
#include "game/online/Parse.h"

namespace game {

static void to_json(Json& json, const OwnedIngredient& owned) {
  json = {{"id", owned.id}, {"q", owned.q}, {"inUse", owned.inUse ? 1 : 0}};
}

static void to_json(Json& json, const OwnedDeco& owned) {
  json = {{"itemId", owned.itemId}, {"inUse", owned.inUse ? 1 : 0}};
}

static void to_json(Json& json, const SushiLevel& learned) {
  json = {{"objectId", learned.objectId}, {"level", learned.level}};
}

namespace {

Json increment(Json amount) {
  return {{"__op", "Increment"}, {"amount", std::move(amount)}};
}

Json addUnique(Json objects) {
  return {{"__op", "AddUnique"}, {"objects", std::move(objects)}};
}

Json dishPointers(const std::vector<std::string>& objectIds) {
  Json pointers = Json::array();
  for (const auto& id : objectIds)
    pointers.push_back({{"__type", "Pointer"}, {"className", "Sushi"}, {"objectId", id}});
  return pointers;
}

}  // namespace

std::string signUpBody(const NewUser& user) {
  return toText({{"username", user.credential.username},
                 {"password", user.credential.password},
                 {"deviceId", user.deviceId},
                 {"coin", user.coin},
                 {"diamond", user.diamond},
                 {"palPoint", user.palPoint},
                 {"userXp", user.userXp},
                 {"fridgeCap", user.fridgeCap},
                 {"learnedSushi", dishPointers(user.learnedSushi)},
                 {"ownedDeco", user.ownedDeco},
                 {"ownedIngredient", user.ownedIngredient},
                 {"sushiLevel", user.sushiLevel}});
}

std::string facebookBody(const FacebookIdentity& identity) {
  Json body{{"facebookId", identity.id}};
  body["authData"]["facebook"] = {
      {"id", identity.id}, {"access_token", identity.accessToken}, {"expiration_date", identity.expirationDate}};
  if (identity.firstName) body["firstName"] = *identity.firstName;
  if (identity.lastName) body["lastName"] = *identity.lastName;
  if (identity.email) body["email"] = *identity.email;
  return toText(body);
}

std::string changeSetBody(const ChangeSet& changes) {
  return toText({{"diamond", increment(changes.usedDiamond)},
                 {"userXp", increment(changes.userXp)},
                 {"coin", increment(changes.earnedCoin)},
                 {"palPoint", increment(changes.palPoint)},
                 {"fridgeCap", increment(changes.addFridge)},
                 {"learnedSushi", addUnique(dishPointers(changes.newSushi))},
                 {"ownedDeco", changes.ownedDeco},
                 {"ownedIngredient", changes.ownedIngredient},
                 {"sushiLevel", changes.sushiLevel}});
}

std::string dailyRewardBody(const DailyRewardClaim& claim) {
  Json body{{"dailyRewards", addUnique(Json::array({claim.day}))}};
  if (claim.balance) body[*claim.balance] = increment(claim.amount);
  return toText(body);
}

std::string inviteRewardBody(const std::string& inviteId) {
  return toText({{"collectedInviteRewards", addUnique(Json::array({inviteId}))}});
}

std::string versionBody(const std::string& versionJson) {
  return toText({{"currentVersion", Json::parse(versionJson)}});
}

std::string levelDataParameters(bool isForced) {
  return toText({{"dummy", 1}, {"isForced", isForced}});
}

std::string highScoreParameters(const std::vector<StageResult>& stageResults) {
  Json entries = Json::array();
  for (const StageResult& result : stageResults) entries.push_back(toJson(result, /*withRegionId=*/true));
  return toText({{"stageResults", entries}});
}

std::string helperParameters(const std::vector<std::string>& ignoreList, const std::vector<std::string>& facebookList,
                             Xp minXp, Xp maxXp) {
  return toText({{"ignoreList", ignoreList}, {"facebookList", facebookList}, {"minXp", minXp}, {"maxXp", maxXp}});
}

std::string inviteParameters(const std::string& inviteCode) {
  return toText({{"inviteCode", inviteCode}});
}

std::string highScoreCondition(const std::vector<std::string>& facebookIds, const std::string& userId) {
  Json users{{"className", "_User"}};
  Json& choices = users["where"]["$or"];
  choices[0]["facebookId"]["$in"] = facebookIds;
  if (!userId.empty()) choices[1]["objectId"] = userId;
  return toText({{"user", {{"$inQuery", users}}}});
}

}  // namespace game
