#pragma once

// What the backend keeps and serves, as far as the game reads it.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "game/db/Records.h"
#include "wire/Account.h"
#include "wire/GameData.h"
#include "wire/Play.h"

namespace game {

using wire::OwnedDeco;
using wire::OwnedIngredient;
using wire::SushiLevel;

/// Where the saved game keeps a list that an account only adds to: a flag of a table's rows, raised on the row whose
/// key is `keyPrefix` followed by an entry.
struct FlagRows {
  std::string_view table;
  std::string_view flag;
  std::string_view key;
  std::string_view keyPrefix;
  /// The rows that the backend's whole list stands for, whose flags go down before it is marked; empty where a list
  /// that leaves an entry out says nothing of it.
  std::string_view replaced;
};

/// A list of the account that a game only adds to, which the backend keeps as a set: its member in the record, its
/// member on the wire, how the wire carries an entry and where the saved game keeps it.
template <class Record, class Member>
struct AddedList {
  Member Record::*answered;
  std::string_view wire;
  /// The class of the objects whose `objectId`s the list holds, which the wire carries as pointers to them; empty
  /// where it carries the entries as they are.
  std::string_view pointerClass;
  /// Nothing for a list that the saved game does not keep.
  std::optional<FlagRows> kept;

  constexpr auto field() const {
    using namespace fields;
    return sent(answered, wire, kRefusable | (pointerClass.empty() ? 0U : kPointerIds));
  }
};

// Said outright for compilers that deduce no aggregate's arguments.
template <class Record, class Member>
AddedList(Member Record::*, std::string_view, std::string_view, std::optional<FlagRows>) -> AddedList<Record, Member>;

/// A player's account. Progress that the backend's answer lacks is absent, which is not the same as none.
struct UserRecord {
  std::string objectId;
  /// Also the player's invite code.
  std::string username;
  /// Empty for a player who never linked an account of the social network.
  std::string facebookId;
  std::string firstName;
  std::string lastName;

#define TAMBERLO_ANSWERED(Type, kept, wire, change, journalKey) std::optional<Type> wire;
  TAMBERLO_ACCOUNT_AMOUNTS(TAMBERLO_ANSWERED)
#undef TAMBERLO_ANSWERED
  /// The `objectId`s of the dishes drawn.
  std::optional<std::vector<std::string>> learnedSushi;
  std::optional<std::vector<SushiLevel>> sushiLevel;
  std::optional<std::vector<OwnedIngredient>> ownedIngredient;
  std::optional<std::vector<OwnedDeco>> ownedDeco;
  /// The day numbers of the rewards claimed.
  std::vector<int> dailyRewards;

  /// A version value, as JSON text since the game only compares it.
  std::optional<std::string> currentCode;
  /// How many invitations are recorded.
  int inviteFriends = 0;
  std::vector<std::string> collectedInviteRewards;

  /// The members of the answer that hold an amount beyond what the game can hold, each with the reason. They are left
  /// out, as if the answer lacked them, so that the saved game keeps its own.
  std::vector<std::string> refused;

  /// The account's amounts, each under its name on the wire.
  static constexpr auto amountFields() {
    using namespace fields;
    using wire::accountMember;
#define TAMBERLO_ANSWERED(Type, kept, wire, change, journalKey) \
  sent(&UserRecord::wire, accountMember(#wire), kRefusable),
    return std::tuple {
      TAMBERLO_ACCOUNT_AMOUNTS(TAMBERLO_ANSWERED)
    };
#undef TAMBERLO_ANSWERED
  }

  /// The lists that a game only adds to, each listed once: the sync's replay marks the saved game's rows after them,
  /// and the bodies that add to them follow them.
  static constexpr auto addedLists() {
    using wire::accountMember;
    return std::tuple{
        AddedList{&UserRecord::learnedSushi, accountMember("learnedSushi"), "Sushi",
                  FlagRows{"itemTable", "unlocked", "parseId", "", "itemId IN (SELECT itemId FROM dishes)"}},
        AddedList{&UserRecord::dailyRewards, accountMember("dailyRewards"), "",
                  FlagRows{"dailyRewardTable", "claimed", "rewardId", "reward_", ""}},
        AddedList{&UserRecord::collectedInviteRewards, accountMember("collectedInviteRewards"), "", {}},
    };
  }

  static constexpr auto fieldList() {
    using namespace fields;
    using wire::accountMember;
    return std::tuple_cat(amountFields(),
                          std::tuple{
                              sent(&UserRecord::objectId, accountMember("objectId")),
                              sent(&UserRecord::username, accountMember("username")),
                              sent(&UserRecord::facebookId, accountMember("facebookId")),
                              sent(&UserRecord::firstName, accountMember("firstName")),
                              sent(&UserRecord::lastName, accountMember("lastName")),
                              sent(&UserRecord::sushiLevel, accountMember("sushiLevel"), kRefusable),
                              sent(&UserRecord::ownedIngredient, accountMember("ownedIngredient"), kRefusable),
                              sent(&UserRecord::ownedDeco, accountMember("ownedDeco"), kRefusable),
                              sent(&UserRecord::currentCode, accountMember("currentCode"), kJsonText),
                              sent(&UserRecord::inviteFriends, accountMember("inviteFriends"), kLength),
                          },
                          std::apply([](const auto&... list) { return std::tuple{list.field()...}; }, addedLists()));
  }
};

/// The name on the wire of a member of the record, as `nameOf(&UserRecord::coin)`.
template <class T>
std::string nameOf(T UserRecord::*member) {
  return std::string(fields::wireName(member));
}

constexpr void forEachAddedList(auto&& visit) {
  std::apply([&](const auto&... list) { (visit(list), ...); }, UserRecord::addedLists());
}

/// The list that a member of the record holds, as `addedList(&UserRecord::dailyRewards)`.
template <class Member>
constexpr AddedList<UserRecord, Member> addedList(Member UserRecord::*answered) {
  AddedList<UserRecord, Member> found{};
  forEachAddedList([&](const auto& list) {
    if constexpr (std::is_same_v<std::decay_t<decltype(list)>, AddedList<UserRecord, Member>>) {
      if (list.answered == answered) found = list;
    }
  });
  if (!found.answered) throw std::logic_error("a member that is not one of the lists a game only adds to");
  return found;
}

/// What the player has right now of the account's lists, which the sign-up and each change set send whole.
struct AccountLists {
  std::vector<OwnedDeco> ownedDeco;
  std::vector<OwnedIngredient> ownedIngredient;
  std::vector<SushiLevel> sushiLevel;

  static constexpr auto fieldList() {
    using fields::sent;
    using wire::accountMember;
    return std::tuple{sent(&AccountLists::ownedDeco, accountMember("ownedDeco")),
                      sent(&AccountLists::ownedIngredient, accountMember("ownedIngredient")),
                      sent(&AccountLists::sushiLevel, accountMember("sushiLevel"))};
  }
};

/// A dish as the backend serves it.
struct SushiObject {
  std::string objectId;
  std::string itemId;
  std::string type;
  std::string name;
  std::string imgName;
  std::string ingredient;
  std::optional<std::string> unlockMethod;
  /// In the backend's units: see `toItemRecord`.
  double price = 0;
  double unlockCoin = 0;
  int unlockDiamond = 0;
  int unlockLevel = 0;
  int waitingTime = 0;
  int ranking = 0;
  int maxLevel = 1;
  int country = 0;
  bool useInJapan = false;

  static constexpr auto fieldList() {
    using namespace fields;
    return std::tuple{
        sent(&SushiObject::objectId, wire::dish::kObjectId, kRequired),
        sent(&SushiObject::itemId, "itemId", kRequired),
        sent(&SushiObject::type, "type", kRequired),
        sent(&SushiObject::name, "name"),
        sent(&SushiObject::imgName, wire::dish::kImgName),
        sent(&SushiObject::ingredient, "ingredient"),
        sent(&SushiObject::unlockMethod, "unlockMethod"),
        sent(&SushiObject::price, "price"),
        sent(&SushiObject::unlockCoin, "unlockCoin"),
        sent(&SushiObject::unlockDiamond, "unlockDiamond"),
        sent(&SushiObject::unlockLevel, "unlockLevel"),
        sent(&SushiObject::waitingTime, "waitingTime"),
        sent(&SushiObject::ranking, "ranking"),
        sent(&SushiObject::maxLevel, "maxLevel"),
        sent(&SushiObject::country, "country"),
        sent(&SushiObject::useInJapan, "useInJapan"),
    };
  }
};

/// A friend or a built-in helper, lent for one day.
struct HelperRecord {
  std::string objectId;
  /// For a built-in helper, the name of a dish picture.
  std::string facebookId;
  std::string lastName;
  bool fakeHelper = false;
  /// Without it, the level follows from `userXp`.
  std::optional<int> level;
  Xp userXp = 0;
  std::vector<SushiObject> learnedSushi;
  std::vector<SushiLevel> sushiLevel;

  static constexpr auto fieldList() {
    using namespace fields;
    using wire::accountMember;
    return std::tuple{
        sent(&HelperRecord::objectId, accountMember("objectId")),
        sent(&HelperRecord::facebookId, accountMember("facebookId"), kRequired),
        sent(&HelperRecord::lastName, accountMember("lastName")),
        sent(&HelperRecord::fakeHelper, wire::kBuiltInHelper),
        sent(&HelperRecord::level, "level"),
        sent(&HelperRecord::userXp, accountMember("userXp")),
        sent(&HelperRecord::learnedSushi, accountMember("learnedSushi")),
        sent(&HelperRecord::sushiLevel, accountMember("sushiLevel")),
    };
  }
};

/// One player's best result on a stage, or the unlocking of a country.
using HighScore = wire::HighScore<UserRecord>;

/// The game data. A list that the backend did not send is empty.
struct LevelData {
  std::vector<RegionRecord> location;
  std::vector<SushiObject> sushi;
  std::vector<IapRecord> iap;
  std::vector<GachaRecord> gacha;
  /// As JSON text, like `UserRecord::currentCode`.
  std::optional<std::string> currentVersion;

  static constexpr auto fieldList() {
    using namespace fields;
    using namespace wire::levelData;
    return std::tuple{sent(&LevelData::location, kLocation), sent(&LevelData::sushi, kSushi),
                      sent(&LevelData::iap, kIap), sent(&LevelData::gacha, kGacha),
                      sent(&LevelData::currentVersion, kCurrentVersion, kJsonText)};
  }
};

}  // namespace game
