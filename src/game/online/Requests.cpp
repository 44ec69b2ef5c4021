/*
 * Turns the game's values into the JSON text of backend calls: each public function assembles a
 * Json value and ends in toText. Lists that only grow go through sentEntries, whose result
 * signUpBody sends as a plain starting list and addedTo wraps as an add-unique change. Amounts
 * follow the same split, with absolute values at sign-up and increments afterwards.
 */
#include "game/online/Requests.h"

#include "game/db/RecordIo.h"
#include "game/online/Parse.h"

namespace game {
namespace {

using wire::accountMember;

/// The entries of a list that the account only adds to, as the wire carries them.
template <class Member, class Entry>
Json sentEntries(Member UserRecord::*member, const std::vector<Entry>& entries) {
  const auto list = addedList(member);
  Json sent = Json::array();
  for (const Entry& entry : entries) {
    // Only string entries can be object ids, so the pointer branch is compiled for them alone; the
    // days of daily rewards are numbers and go out as they are.
    if constexpr (std::is_same_v<Entry, std::string>) {
      if (!list.pointerClass.empty()) {
        sent.push_back(sentJson(wire::Pointer{.className = std::string(list.pointerClass), .objectId = entry}));
        continue;
      }
    }
    sent.push_back(entry);
  }
  return sent;
}

/// A change that adds the entries to a list of the account.
template <class Member, class Entry>
Json addedTo(Member UserRecord::*member, const std::vector<Entry>& entries) {
  // An object with a single key, so that a caller can send it alone or merge it into a larger
  // body.
  return {{nameOf(member), wire::change::addUnique(sentEntries(member, entries))}};
}

}  // namespace

std::string signUpBody(const NewUser& user) {
  Json body{{nameOf(&UserRecord::username), user.credential.username},
            {wire::kPassword, user.credential.password},
            {accountMember("deviceId"), user.deviceId},
            {nameOf(&UserRecord::learnedSushi), sentEntries(&UserRecord::learnedSushi, user.learnedSushi)}};
  body.update(sentJson(user.lists));
  forEachAmount([&](const auto& amount) { body[amount.wire] = user.amounts.*amount.sent; });
  return toText(body);
}

std::string facebookBody(const FacebookIdentity& identity) {
  Json body{{nameOf(&UserRecord::facebookId), identity.id}};
  body[wire::kAuthData][wire::kAuthNetwork] = sentJson(wire::IdentityClaim{
      .id = identity.id, .accessToken = identity.accessToken, .expirationDate = identity.expirationDate});
  // A missing detail leaves its key out altogether instead of sending a null.
  if (identity.firstName) body[nameOf(&UserRecord::firstName)] = *identity.firstName;
  if (identity.lastName) body[nameOf(&UserRecord::lastName)] = *identity.lastName;
  if (identity.email) body[accountMember("email")] = *identity.email;
  return toText(body);
}

std::string changeSetBody(const ChangeSet& changes) {
  Json body = sentJson(changes.lists);
  body.update(addedTo(&UserRecord::learnedSushi, changes.newSushi));
  // Sends the difference and not the total, so a change of -3 is an increment by -3.
  forEachAmount([&](const auto& amount) { body[amount.wire] = wire::change::increment(Json(changes.*amount.change)); });
  return toText(body);
}

std::string dailyRewardBody(const DailyRewardClaim& claim) {
  Json body = addedTo(&UserRecord::dailyRewards, std::vector{claim.day});
  // Without a balance the body holds only the day, and `amount` stays unsent.
  if (claim.balance) body[*claim.balance] = wire::change::increment(Json(claim.amount));
  return toText(body);
}

std::string inviteRewardBody(const std::string& inviteId) {
  return toText(addedTo(&UserRecord::collectedInviteRewards, std::vector{inviteId}));
}

std::string versionBody(const std::string& versionJson) {
  // Parsing first nests the version as a JSON value instead of a quoted string; text that is not
  // JSON throws here.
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
  Json users{{fields::wireName(&wire::Pointer::className), wire::kUserClass}};
  // Indexing creates the nested objects on the way. The reference stays valid because `users`
  // gains no further key while it is in use.
  Json& choices = users[kWhere][kOr];
  choices[0][accountMember("facebookId")][kIn] = facebookIds;
  // Without a user id the second choice is left out, and the condition selects by Facebook id
  // alone.
  if (!userId.empty()) choices[1][accountMember("objectId")] = userId;
  return toText({{fields::wireName(&HighScore::user), {{kInQuery, users}}}});
}

}  // namespace game
