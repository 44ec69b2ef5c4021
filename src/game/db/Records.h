#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/datatables/Rows.h"
#include "game/db/DbSettings.h"
#include "sqlite/Fields.h"
#include "wire/GameData.h"

namespace game {

/// The writes that take a field of a stored record, in its flags: the rows that the content and the backend give. A
/// field that no write takes is the player's progress, which those writes leave alone.
namespace part {
inline constexpr unsigned kContent = fields::kFirstPart;
inline constexpr unsigned kDish = kContent << 1U;
inline constexpr unsigned kIngredient = kContent << 2U;
inline constexpr unsigned kAdvertisment = kContent << 3U;
inline constexpr unsigned kAnyItem = kDish | kIngredient | kAdvertisment;
static_assert(kAdvertisment < fields::kFirstCheck);
}  // namespace part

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

  /// How the dish is obtained, as the backend says.
  std::optional<std::string> unlockMethod;

  // An ingredient's own.
  std::string refName;
  std::string storeImg;
  std::string desc;

  // An advertisement item's own.
  std::map<std::string, int> effect;
  int sellUnit = 0;

  static ItemRecord fromRow(const sqlite::Row& row);

  static constexpr auto fieldList() {
    using namespace part;
    using namespace fields;
    return std::tuple{
        stored(&ItemRecord::itemId, "itemId", kAnyItem),
        stored(&ItemRecord::type, "type", kAnyItem),
        stored(&ItemRecord::name, "name", kAnyItem),
        stored(&ItemRecord::quantity, "quantity"),
        stored(&ItemRecord::unlocked, "unlocked"),
        stored(&ItemRecord::inUse, "inUse"),
        stored(&ItemRecord::learned, "learned"),
        stored(&ItemRecord::price, "others.price", kDish | kIngredient),
        stored(&ItemRecord::unlockCoin, "unlockCoin", kDish | kAdvertisment),
        stored(&ItemRecord::unlockDiamond, "unlockDiamond", kDish),
        stored(&ItemRecord::unlockLevel, "unlockLevel", kDish),
        stored(&ItemRecord::parseId, "parseId", kDish),
        stored(&ItemRecord::imgName, "others.imgName", kDish),
        stored(&ItemRecord::ingredient, "others.ingredient", kDish),
        stored(&ItemRecord::ingredient, "ingredientId", kDish | kCopy),
        stored(&ItemRecord::location, "location", kDish),
        stored(&ItemRecord::ranking, "ranking", kDish),
        stored(&ItemRecord::curLevel, "curLevel"),
        stored(&ItemRecord::maxLevel, "maxLevel", kDish),
        stored(&ItemRecord::waitingTime, "waitingTime", kDish),
        stored(&ItemRecord::completionTime, "completionTime"),
        stored(&ItemRecord::useInJapan, "useInJapan", kDish),
        stored(&ItemRecord::unlockMethod, "others.unlockMethod", kDish),
        stored(&ItemRecord::refName, "others.refName", kIngredient),
        stored(&ItemRecord::storeImg, "others.storeImg", kIngredient),
        stored(&ItemRecord::desc, "others.desc", kIngredient | kOmitEmpty),
        stored(&ItemRecord::effect, "others.effect", kAdvertisment),
        stored(&ItemRecord::sellUnit, "others.sellUnit", kAdvertisment),
    };
  }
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

  static constexpr auto fieldList() {
    using namespace part;
    using namespace fields;
    return std::tuple{
        storedAndSent(&RegionRecord::regionId, wire::region::kRegionId, kContent | kRequired),
        storedAndSent(&RegionRecord::name, "name", kContent),
        storedAndSent(&RegionRecord::refName, "refName", kContent),
        storedAndSent(&RegionRecord::desc, "desc", kContent),
        storedAndSent(&RegionRecord::parent, "parent", kContent),
        storedAndSent(&RegionRecord::country, wire::region::kCountry, kContent | kRequired),
        storedAndSent(&RegionRecord::location, wire::region::kLocation, kContent),
        storedAndSent(&RegionRecord::target, wire::region::kTarget, kContent),
        storedAndSent(&RegionRecord::stamina, "stamina", kContent),
        storedAndSent(&RegionRecord::treasureId, "treasureId", kContent),
        stored(&RegionRecord::currentMax, "currentMax"),
        stored(&RegionRecord::beatBoss, "beatBoss"),
        stored(&RegionRecord::beatSpecialBoss, "beatSpecialBoss"),
        stored(&RegionRecord::isTreasureCollected, "isTreasureCollected"),
    };
  }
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

  static constexpr auto fieldList() {
    using fields::stored;
    using part::kContent;
    return std::tuple{
        stored(&DecorationRecord::itemId, "itemId", kContent),
        stored(&DecorationRecord::groupId, "groupId", kContent),
        stored(&DecorationRecord::grade, "grade", kContent),
        stored(&DecorationRecord::name, "name", kContent),
        stored(&DecorationRecord::storeImg, "storeImg", kContent),
        stored(&DecorationRecord::field, "field", kContent),
        stored(&DecorationRecord::effect, "effect", kContent),
        stored(&DecorationRecord::location, "location", kContent),
        stored(&DecorationRecord::itemType, "itemType", kContent),
        stored(&DecorationRecord::decoType, "decoType", kContent),
        stored(&DecorationRecord::unlockLevel, "unlockLevel", kContent),
        stored(&DecorationRecord::unlockCoin, "unlockCoin", kContent),
        stored(&DecorationRecord::unlockDiamond, "unlockDiamond", kContent),
        stored(&DecorationRecord::unlocked, "unlocked"),
        stored(&DecorationRecord::inUse, "inUse"),
    };
  }
};

struct SenseiRecord {
  std::string itemId;
  std::string name;
  std::string imgName;
  std::string skill;
  bool unlocked = false;
  bool inUse = false;

  static SenseiRecord fromRow(const sqlite::Row& row);

  static constexpr auto fieldList() {
    using fields::stored;
    using part::kContent;
    return std::tuple{
        stored(&SenseiRecord::itemId, "itemId", kContent),   stored(&SenseiRecord::name, "name", kContent),
        stored(&SenseiRecord::imgName, "imgName", kContent), stored(&SenseiRecord::skill, "skill", kContent),
        stored(&SenseiRecord::unlocked, "unlocked"),         stored(&SenseiRecord::inUse, "inUse"),
    };
  }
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

  static constexpr auto fieldList() {
    using fields::stored;
    using part::kContent;
    return std::tuple{
        stored(&DailyRewardRecord::rewardId, "rewardId", kContent),
        stored(&DailyRewardRecord::reward, "reward", kContent),
        stored(&DailyRewardRecord::value, "value", kContent),
        stored(&DailyRewardRecord::claimed, "claimed"),
        stored(&DailyRewardRecord::claimTime, "claimTime"),
    };
  }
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

  static constexpr auto fieldList() {
    using part::kContent;
    using namespace fields;
    return std::tuple{
        storedAndSent(&IapRecord::objectId, "objectId", kContent | kRequired),
        storedAndSent(&IapRecord::itemId, "itemId", kContent | kRequired),
        storedAndSent(&IapRecord::platform, "platform", kContent),
        storedAndSent(&IapRecord::value, "value", kContent | kScalarText),
        storedAndSent(&IapRecord::imgName, "imgName", kContent),
        storedAndSent(&IapRecord::sequence, "sequence", kContent),
        storedAndSent(&IapRecord::discount, "discount", kContent),
        storedAndSent(&IapRecord::en, "en", kContent),
        storedAndSent(&IapRecord::jp, "jp", kContent),
        storedAndSent(&IapRecord::kr, "kr", kContent),
    };
  }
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

  static constexpr auto fieldList() {
    using part::kContent;
    using namespace fields;
    return std::tuple{
        storedAndSent(&GachaRecord::objectId, "objectId", kContent | kRequired),
        storedAndSent(&GachaRecord::currency, "currency", kContent | kRequired),
        storedAndSent(&GachaRecord::rank, "rank", kContent),
        storedAndSent(&GachaRecord::odd, "odd", kContent | kRequired),
        storedAndSent(&GachaRecord::wasabiOdd, "wasabiOdd", kContent),
    };
  }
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

  static constexpr auto fieldList() {
    using part::kContent;
    using namespace fields;
    return std::tuple{
        storedAndSent(&AnnouncementRecord::objectId, "objectId", kContent | kRequired),
        storedAndSent(&AnnouncementRecord::messageTitle, "messageTitle", kContent),
        storedAndSent(&AnnouncementRecord::message, "message", kContent),
        storedAndSent(&AnnouncementRecord::createdAt, "createdAt", kContent),
        storedAndSent(&AnnouncementRecord::icon, "icon", kContent),
        storedAndSent(&AnnouncementRecord::messageType, "messageType", kContent),
        storedAndSent(&AnnouncementRecord::rewardType, "rewardType", kContent),
        storedAndSent(&AnnouncementRecord::rewardName, "rewardName", kContent),
        storedAndSent(&AnnouncementRecord::value, "value", kContent | kScalarText),
        stored(&AnnouncementRecord::consumed, "consumed"),
    };
  }
};

}  // namespace game
