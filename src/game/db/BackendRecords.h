#pragma once

// What the backend keeps and serves, as far as the game reads it.

#include <optional>
#include <string>
#include <vector>

#include "game/db/Records.h"

namespace game {

struct OwnedIngredient {
  std::string id;
  /// The pieces in stock.
  int q = 0;
  bool inUse = false;

  bool operator==(const OwnedIngredient&) const = default;
};

struct OwnedDeco {
  std::string itemId;
  bool inUse = false;

  bool operator==(const OwnedDeco&) const = default;
};

/// A learned dish and its level.
struct SushiLevel {
  std::string objectId;
  int level = 1;

  bool operator==(const SushiLevel&) const = default;
};

/// A player's account. Progress that the backend's answer lacks is absent, which is not the same as none.
struct UserRecord {
  std::string objectId;
  /// Also the player's invite code.
  std::string username;
  /// Empty for a player who never linked an account of the social network.
  std::string facebookId;
  std::string firstName;
  std::string lastName;

  std::optional<double> coin;
  std::optional<int> diamond;
  std::optional<int> palPoint;
  std::optional<int> fridgeCap;
  std::optional<Xp> userXp;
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
};

/// One player's best result on a stage, or the unlocking of a country.
struct HighScore {
  std::string regionId;
  double totalXp = 0;
  bool beatBoss = false;
  UserRecord user;
};

/// The game data. A list that the backend did not send is empty.
struct LevelData {
  std::vector<RegionRecord> location;
  std::vector<SushiObject> sushi;
  std::vector<IapRecord> iap;
  std::vector<GachaRecord> gacha;
  /// As JSON text, like `UserRecord::currentCode`.
  std::optional<std::string> currentVersion;
};

}  // namespace game
