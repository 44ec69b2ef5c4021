#include "game/db/Records.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "game/db/Json.h"
#include "sqlite/Database.h"

namespace game {
namespace {

/// In the order of ItemType.
constexpr std::array<std::string_view, 7> kItemTypeNames{"nigiri",     "gunkan",       "hosomaki", "temaki",
                                                         "ingredient", "advertisment", ""};

/// An item with the fields that the JSON column holds; a column that cannot be read gives none.
ItemRecord parseOthers(std::string_view text) {
  const auto reader = [](const Json& others) {
    ItemRecord item;
    readOptional(others, "price", item.price);
    readOptional(others, "imgName", item.imgName);
    readOptional(others, "ingredient", item.ingredient);
    readOptional(others, "refName", item.refName);
    readOptional(others, "storeImg", item.storeImg);
    readOptional(others, "desc", item.desc);
    return item;
  };
  return decodeJson(text, reader).value_or(ItemRecord());
}

std::optional<int> parseDiamonds(std::string_view text) {
  constexpr double kMost = 1e9;
  const auto number = parseNumber(text);
  if (!number || *number < 0 || *number > kMost) return std::nullopt;
  return static_cast<int>(*number);
}

}  // namespace

std::string_view nameOf(ItemType type) {
  return kItemTypeNames[static_cast<std::size_t>(type)];
}

ItemType itemTypeNamed(std::string_view name) {
  const auto found = std::ranges::find(kItemTypeNames, name);
  return found == kItemTypeNames.end() ? ItemType::Unknown : static_cast<ItemType>(found - kItemTypeNames.begin());
}

bool isDish(ItemType type) {
  return type <= ItemType::Temaki;
}

std::optional<double> parseNumber(std::string_view text) {
  double number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

ItemRecord ItemRecord::fromRow(const sqlite::Row& row) {
  ItemRecord item = parseOthers(row.get<std::string>("others"));
  row.read("itemId", item.itemId);
  row.read("name", item.name);
  row.read("quantity", item.quantity);
  row.read("unlocked", item.unlocked);
  row.read("inUse", item.inUse);
  row.read("learned", item.learned);
  row.read("unlockCoin", item.unlockCoin);
  row.read("unlockDiamond", item.unlockDiamond);
  row.read("unlockLevel", item.unlockLevel);
  row.read("parseId", item.parseId);
  row.read("location", item.location);
  row.read("ranking", item.ranking);
  row.read("waitingTime", item.waitingTime);
  row.read("completionTime", item.completionTime);
  row.read("useInJapan", item.useInJapan);
  item.type = itemTypeNamed(row.get<std::string>("type"));
  item.curLevel = std::max(1, row.get<int>("curLevel"));
  item.maxLevel = std::max(1, row.get<int>("maxLevel"));
  return item;
}

RegionRecord RegionRecord::fromRow(const sqlite::Row& row) {
  RegionRecord region;
  row.read("regionId", region.regionId);
  row.read("name", region.name);
  row.read("refName", region.refName);
  row.read("desc", region.desc);
  row.read("parent", region.parent);
  row.read("country", region.country);
  row.read("location", region.location);
  row.read("target", region.target);
  row.read("stamina", region.stamina);
  row.read("treasureId", region.treasureId);
  row.read("currentMax", region.currentMax);
  row.read("beatBoss", region.beatBoss);
  row.read("beatSpecialBoss", region.beatSpecialBoss);
  row.read("isTreasureCollected", region.isTreasureCollected);
  return region;
}

DecorationRecord DecorationRecord::fromRow(const sqlite::Row& row) {
  DecorationRecord decoration;
  row.read("itemId", decoration.itemId);
  row.read("groupId", decoration.groupId);
  row.read("grade", decoration.grade);
  row.read("name", decoration.name);
  row.read("storeImg", decoration.storeImg);
  decoration.field = fromName<DecoField>(row.get<std::string>("field")).value_or(DecoField::Price);
  row.read("effect", decoration.effect);
  row.read("location", decoration.location);
  row.read("itemType", decoration.itemType);
  decoration.decoType = fromName<DecoType>(row.get<std::string>("decoType")).value_or(DecoType::Shop);
  row.read("unlockLevel", decoration.unlockLevel);
  row.read("unlockCoin", decoration.unlockCoin);
  row.read("unlockDiamond", decoration.unlockDiamond);
  row.read("unlocked", decoration.unlocked);
  row.read("inUse", decoration.inUse);
  return decoration;
}

SenseiRecord SenseiRecord::fromRow(const sqlite::Row& row) {
  SenseiRecord sensei;
  row.read("itemId", sensei.itemId);
  row.read("name", sensei.name);
  row.read("imgName", sensei.imgName);
  row.read("skill", sensei.skill);
  row.read("unlocked", sensei.unlocked);
  row.read("inUse", sensei.inUse);
  return sensei;
}

DailyRewardRecord DailyRewardRecord::fromRow(const sqlite::Row& row) {
  DailyRewardRecord reward;
  row.read("rewardId", reward.rewardId);
  row.read("reward", reward.reward);
  row.read("value", reward.value);
  row.read("claimed", reward.claimed);
  row.read("claimTime", reward.claimTime);
  return reward;
}

std::optional<int> IapRecord::diamonds() const {
  return parseDiamonds(value);
}

IapRecord IapRecord::fromRow(const sqlite::Row& row) {
  IapRecord product;
  row.read("objectId", product.objectId);
  row.read("itemId", product.itemId);
  row.read("platform", product.platform);
  row.read("value", product.value);
  row.read("imgName", product.imgName);
  row.read("sequence", product.sequence);
  row.read("discount", product.discount);
  row.read("en", product.en);
  row.read("jp", product.jp);
  row.read("kr", product.kr);
  return product;
}

GachaRecord GachaRecord::fromRow(const sqlite::Row& row) {
  GachaRecord odds;
  row.read("objectId", odds.objectId);
  row.read("currency", odds.currency);
  row.read("rank", odds.rank);
  row.read("odd", odds.odd);
  row.read("wasabiOdd", odds.wasabiOdd);
  return odds;
}

std::optional<int> AnnouncementRecord::diamonds() const {
  return rewardType == "diamond" ? parseDiamonds(value) : std::nullopt;
}

AnnouncementRecord AnnouncementRecord::fromRow(const sqlite::Row& row) {
  AnnouncementRecord news;
  row.read("objectId", news.objectId);
  row.read("messageTitle", news.messageTitle);
  row.read("message", news.message);
  row.read("createdAt", news.createdAt);
  row.read("icon", news.icon);
  row.read("messageType", news.messageType);
  row.read("rewardType", news.rewardType);
  row.read("rewardName", news.rewardName);
  row.read("value", news.value);
  row.read("consumed", news.consumed);
  return news;
}

}  // namespace game
