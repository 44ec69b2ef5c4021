#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/datatables/Rows.h"
#include "game/db/DbSettings.h"

namespace sqlite {
class Row;
}

namespace game {

enum class ItemType { Nigiri, Gunkan, Hosomaki, Temaki, Ingredient, Advertisment, Unknown };

/// The stored name of the type, which for a dish is also the key of its text.
std::string_view nameOf(ItemType type);
ItemType itemTypeNamed(std::string_view name);
bool isDish(ItemType type);

/// The finite number that the whole text spells, if it does.
std::optional<double> parseNumber(std::string_view text);

/// A row of `itemTable` with its column `others` merged in: a dish, an ingredient or an advertisement item.
struct ItemRecord {
  std::string itemId;
  ItemType type = ItemType::Unknown;
  std::string name;
  /// Pieces in stock, or the play days that an advertisement still runs.
  int quantity = 0;
  /// For a dish: drawn from the capsule machine, whether learned yet or not.
  bool unlocked = false;
  /// For an ingredient: in the set that the play day serves from.
  bool inUse = false;
  bool learned = false;
  double price = 0;
  double unlockCoin = 0;
  int unlockDiamond = 0;
  int unlockLevel = 0;

  // A dish's own.
  std::string parseId;
  /// The picture's name, which also spells the recipe.
  std::string imgName;
  /// The `itemId` of the dish's ingredient.
  std::string ingredient;
  /// The country number.
  int location = 0;
  int ranking = 0;
  int curLevel = 1;
  int maxLevel = 1;
  /// Seconds of learning.
  int waitingTime = 0;
  GameTime completionTime = 0;
  /// The dish is in play, in every edition.
  bool useInJapan = false;

  // An ingredient's own.
  std::string refName;
  std::string storeImg;
  std::string desc;

  static ItemRecord fromRow(const sqlite::Row& row);
};

/// A row of `regionTable`: a country or one of its stages.
struct RegionRecord {
  std::string regionId;
  std::string name;
  std::string refName;
  std::string desc;
  /// The `regionId` of a stage's country; empty for a country.
  std::string parent;
  int country = 0;
  /// A stage's number, 0 for the tutorial stage; absent for a country.
  std::optional<int> location;
  double target = 0;
  int stamina = 0;
  int treasureId = 0;

  /// The best score.
  double currentMax = 0;
  /// For a country: unlocked.
  bool beatBoss = false;
  bool beatSpecialBoss = false;
  /// The medal, from 0 (none) to 3 (gold).
  int isTreasureCollected = 0;

  static RegionRecord fromRow(const sqlite::Row& row);
};

/// A row of `decorationTable`: one grade of a decoration group.
struct DecorationRecord {
  std::string itemId;
  int groupId = 0;
  int grade = 0;
  std::string name;
  std::string storeImg;
  DecoField field = DecoField::Price;
  int effect = 0;
  /// The country number.
  int location = 0;
  /// The slot that it fills.
  std::string itemType;
  DecoType decoType = DecoType::Shop;
  int unlockLevel = 0;
  double unlockCoin = 0;
  int unlockDiamond = 0;
  bool unlocked = false;
  bool inUse = false;

  static DecorationRecord fromRow(const sqlite::Row& row);
};

struct SenseiRecord {
  std::string itemId;
  std::string name;
  std::string imgName;
  std::string skill;
  bool unlocked = false;
  bool inUse = false;

  static SenseiRecord fromRow(const sqlite::Row& row);
};

struct DailyRewardRecord {
  std::string rewardId;
  /// "diamond", "coin", an ingredient's `itemId` or an advertisement item's name.
  std::string reward;
  int value = 0;
  bool claimed = false;
  /// Stays 0 for a reward that was claimed on another device.
  GameTime claimTime = 0;

  static DailyRewardRecord fromRow(const sqlite::Row& row);
};

/// A row of `iapTable`: a product of the in-app store.
struct IapRecord {
  std::string objectId;
  /// The store's product identifier.
  std::string itemId;
  std::string platform;
  /// A number of diamonds, "wasabipack", or the `refName` of the country that a ticket opens.
  std::string value;
  std::string imgName;
  /// The slot in the diamond shop; 0 keeps the product out of it.
  int sequence = 0;
  int discount = 0;
  /// The price in dollars, yen and won.
  double en = 0;
  double jp = 0;
  double kr = 0;

  /// Nothing unless the product is a diamond pack.
  std::optional<int> diamonds() const;

  static IapRecord fromRow(const sqlite::Row& row);
};

/// A row of `gachaTable`: the chance of one ranking, in percent, without and with the premium pack.
struct GachaRecord {
  std::string objectId;
  /// "1diamond" or "1palpoint".
  std::string currency;
  int rank = 0;
  double odd = 0;
  double wasabiOdd = 0;

  static GachaRecord fromRow(const sqlite::Row& row);
};

struct AnnouncementRecord {
  std::string objectId;
  std::string messageTitle;
  std::string message;
  std::string createdAt;
  std::string icon;
  std::string messageType;
  std::string rewardType;
  std::string rewardName;
  std::string value;
  bool consumed = false;

  /// What claiming it grants; nothing unless the reward is a number of diamonds.
  std::optional<int> diamonds() const;

  static AnnouncementRecord fromRow(const sqlite::Row& row);
};

}  // namespace game
