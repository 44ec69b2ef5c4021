#pragma once

// What the backend keeps and serves, as far as the game reads it.

#include <optional>
#include <string>
#include <vector>

#include "game/db/Records.h"
#include "wire/Account.h"
#include "wire/GameData.h"
#include "wire/Play.h"

namespace game {

using wire::OwnedDeco;
using wire::OwnedIngredient;
using wire::SushiLevel;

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
    using namespace sqlite::field;
    using wire::accountMember;
#define TAMBERLO_ANSWERED(Type, kept, wire, change, journalKey) \
  sent(&UserRecord::wire, accountMember(#wire), kRefusable),
    return std::tuple {
      TAMBERLO_ACCOUNT_AMOUNTS(TAMBERLO_ANSWERED)
    };
#undef TAMBERLO_ANSWERED
  }

  static constexpr auto fieldList() {
    using namespace sqlite::field;
    using wire::accountMember;
    return std::tuple_cat(
        amountFields(),
        std::tuple{
            sent(&UserRecord::objectId, accountMember("objectId")),
            sent(&UserRecord::username, accountMember("username")),
            sent(&UserRecord::facebookId, accountMember("facebookId")),
            sent(&UserRecord::firstName, accountMember("firstName")),
            sent(&UserRecord::lastName, accountMember("lastName")),
            sent(&UserRecord::learnedSushi, accountMember("learnedSushi"), kRefusable | kPointerIds),
            sent(&UserRecord::sushiLevel, accountMember("sushiLevel"), kRefusable),
            sent(&UserRecord::ownedIngredient, accountMember("ownedIngredient"), kRefusable),
            sent(&UserRecord::ownedDeco, accountMember("ownedDeco"), kRefusable),
            sent(&UserRecord::dailyRewards, accountMember("dailyRewards"), kRefusable),
            sent(&UserRecord::currentCode, accountMember("currentCode"), kJsonText),
            sent(&UserRecord::inviteFriends, accountMember("inviteFriends"), kLength),
            sent(&UserRecord::collectedInviteRewards, accountMember("collectedInviteRewards"), kRefusable),
        });
  }
};

/// What the player has right now of the account's lists, which the sign-up and each change set send whole.
struct AccountLists {
  std::vector<OwnedDeco> ownedDeco;
  std::vector<OwnedIngredient> ownedIngredient;
  std::vector<SushiLevel> sushiLevel;

  static constexpr auto fieldList() {
    using sqlite::field::sent;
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
    using namespace sqlite::field;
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
    using namespace sqlite::field;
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
    using namespace sqlite::field;
    using namespace wire::levelData;
    return std::tuple{sent(&LevelData::location, kLocation), sent(&LevelData::sushi, kSushi),
                      sent(&LevelData::iap, kIap), sent(&LevelData::gacha, kGacha),
                      sent(&LevelData::currentVersion, kCurrentVersion, kJsonText)};
  }
};

}  // namespace game
