#pragma once

// An account as the game and its server exchange it: the members of its JSON, and the records in its lists, each
// listed once with its name on the wire (fields/Fields.h). The game reads and writes them, and the server checks and
// shows them, after these lists.

#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "fields/Fields.h"

namespace wire {

/// A number from 0 to `kHighestDishLevel`, which every game can read, in the flags of a field.
inline constexpr unsigned kDishLevel = fields::kFirstCheck;
inline constexpr int kHighestDishLevel = 1000;

/// A reference to a record of a class, such as a dish.
struct Pointer {
  std::string type = "Pointer";
  std::string className;
  std::string objectId;

  static constexpr auto fieldList() {
    using namespace fields;
    return std::tuple{sent(&Pointer::type, "__type", kRequired), sent(&Pointer::className, "className", kRequired),
                      sent(&Pointer::objectId, "objectId", kRequired)};
  }
};

struct OwnedIngredient {
  std::string id;
  /// The pieces in stock.
  int q = 0;
  bool inUse = false;

  bool operator==(const OwnedIngredient&) const = default;

  static constexpr auto fieldList() {
    using namespace fields;
    return std::tuple{sent(&OwnedIngredient::id, "id", kRequired), sent(&OwnedIngredient::q, "q", kRequired),
                      sent(&OwnedIngredient::inUse, "inUse", kFlagAsNumber)};
  }
};

struct OwnedDeco {
  std::string itemId;
  bool inUse = false;

  bool operator==(const OwnedDeco&) const = default;

  static constexpr auto fieldList() {
    using namespace fields;
    return std::tuple{sent(&OwnedDeco::itemId, "itemId", kRequired), sent(&OwnedDeco::inUse, "inUse", kFlagAsNumber)};
  }
};

/// A learned dish and its level.
struct SushiLevel {
  std::string objectId;
  int level = 1;

  bool operator==(const SushiLevel&) const = default;

  static constexpr auto fieldList() {
    using namespace fields;
    return std::tuple{sent(&SushiLevel::objectId, "objectId", kRequired),
                      sent(&SushiLevel::level, "level", kDishLevel)};
  }
};

/// What a member of an account must be when a game writes it.
enum class Shape {
  /// The server keeps it, and no game may write it.
  kept,
  amount,
  /// An amount or a text.
  version,
  text,
  /// Of `Pointer`s.
  dishPointers,
  /// Of `OwnedIngredient`s.
  stocks,
  /// Of `OwnedDeco`s.
  decorations,
  /// Of `SushiLevel`s.
  dishLevels,
  amounts,
  texts,
};

/// Who sees a member of an account besides its owner, who sees them all.
namespace seen {
/// Other players, on leaderboards and helper cards.
inline constexpr unsigned kByOthers = 1U << 0U;
/// Other players, on a helper card.
inline constexpr unsigned kOnHelperCards = 1U << 1U;
}  // namespace seen

/// A member of an account's JSON, as its owner gets it.
struct AccountMember {
  std::string_view name;
  Shape shape;
  /// Of `seen`. What the server keeps is shown as the server's record of the account says.
  unsigned seen = 0;
  /// Others see the empty value of its shape while the account lacks it.
  bool shownWhenAbsent = false;
};

inline constexpr AccountMember kAccountMembers[] = {
    {"objectId", Shape::kept},
    /// Also the player's invite code.
    {"username", Shape::kept},
    {"facebookId", Shape::kept},
    {"createdAt", Shape::kept},
    {"sessionToken", Shape::kept},
    /// The invitations recorded between the player and others.
    {"inviteFriends", Shape::kept},
    /// The `currentVersion` that the game wrote last.
    {"currentCode", Shape::kept},
    {"coin", Shape::amount},
    {"diamond", Shape::amount},
    {"palPoint", Shape::amount},
    {"userXp", Shape::amount, seen::kByOthers, true},
    {"fridgeCap", Shape::amount},
    {"learnedSushi", Shape::dishPointers, seen::kOnHelperCards, true},
    {"ownedIngredient", Shape::stocks},
    {"ownedDeco", Shape::decorations},
    {"sushiLevel", Shape::dishLevels, seen::kOnHelperCards, true},
    /// The day numbers of the rewards claimed.
    {"dailyRewards", Shape::amounts},
    {"collectedInviteRewards", Shape::texts},
    {"currentVersion", Shape::version},
    {"deviceId", Shape::text},
    {"firstName", Shape::text, seen::kByOthers},
    {"lastName", Shape::text, seen::kByOthers},
    {"email", Shape::text},
};

/// The name of a member of an account, which the compiler holds to the list.
consteval std::string_view accountMember(std::string_view name) {
  for (const AccountMember& member : kAccountMembers) {
    if (member.name == name) return member.name;
  }
  throw "not a member of an account";
}

/// What a refused request is answered with: one of the server's codes, and why in words.
struct Failure {
  int code = 0;
  std::string error;

  static constexpr auto fieldList() {
    using namespace fields;
    return std::tuple{sent(&Failure::code, "code", kRequired), sent(&Failure::error, "error")};
  }
};

/// A change that adds to a member instead of replacing it: `{"__op": "Increment", "amount": 5}`, or
/// `{"__op": "AddUnique", "objects": [...]}`, which adds to a list what it lacks.
namespace change {
inline constexpr std::string_view kOperation = "__op";
inline constexpr std::string_view kIncrement = "Increment";
inline constexpr std::string_view kAmount = "amount";
inline constexpr std::string_view kAddUnique = "AddUnique";
inline constexpr std::string_view kObjects = "objects";

/// The change that adds `amount` to a member, in the JSON type of the side that sends it.
template <class Json>
Json increment(Json amount) {
  return {{kOperation, kIncrement}, {kAmount, std::move(amount)}};
}

/// The change that adds to a list the `objects` that it lacks.
template <class Json>
Json addUnique(Json objects) {
  return {{kOperation, kAddUnique}, {kObjects, std::move(objects)}};
}
}  // namespace change

/// What a sign-up sends beside the account's members: the password, of which the server keeps only a hash.
inline constexpr std::string_view kPassword = "password";

/// An identity on the social network that signs up, signs in or links an account, with a token that proves it, sent
/// beside the account's members as `{"authData": {"facebook": claim}}`.
struct IdentityClaim {
  std::string id;
  std::string accessToken;
  std::string expirationDate;

  static constexpr auto fieldList() {
    using namespace fields;
    return std::tuple{sent(&IdentityClaim::id, "id"), sent(&IdentityClaim::accessToken, "access_token"),
                      sent(&IdentityClaim::expirationDate, "expiration_date")};
  }
};
inline constexpr std::string_view kAuthData = "authData";
inline constexpr std::string_view kAuthNetwork = "facebook";

/// Marks the card of a built-in helper, which is no player's; the others are the public records of accounts with the
/// members that helper cards show.
inline constexpr std::string_view kBuiltInHelper = "fakeHelper";

}  // namespace wire
