#include "game/db/Mappings.h"

#include "game/config/LevelDesign.h"
#include "game/db/DbManager.h"
#include "game/db/Json.h"

namespace game {

using sqlite::inserter;
using sqlite::OnConflict;
using sqlite::Statement;

namespace {

Statement regionMapping(const RegionRecord& region, const LevelDesign& levelDesign) {
  return inserter("regionTable",
                  {{"regionId", region.regionId},
                   {"name", region.name},
                   {"refName", region.refName},
                   {"desc", region.desc},
                   {"parent", region.parent},
                   {"target", region.target / levelDesign.locationTargetDivide},
                   {"stamina", region.stamina},
                   {"treasureId", region.treasureId},
                   {"location", region.location},
                   {"country", region.country}},
                  OnConflict::Update);
}

Statement itemMapping(const SushiObject& sushi, const LevelDesign& levelDesign) {
  Json others{
      {"price", toItemRecord(sushi, levelDesign).price}, {"imgName", sushi.imgName}, {"ingredient", sushi.ingredient}};
  if (sushi.unlockMethod) others["unlockMethod"] = *sushi.unlockMethod;
  return inserter("itemTable",
                  {{"itemId", sushi.itemId},
                   {"type", sushi.type},
                   {"name", sushi.name},
                   {"parseId", sushi.objectId},
                   {"unlockCoin", sushi.unlockCoin},
                   {"unlockDiamond", sushi.unlockDiamond},
                   {"unlockLevel", sushi.unlockLevel},
                   {"location", sushi.country},
                   {"waitingTime", sushi.waitingTime},
                   {"ranking", sushi.ranking},
                   {"maxLevel", sushi.maxLevel},
                   {"useInJapan", sushi.useInJapan},
                   {"ingredientId", sushi.ingredient},
                   {"others", toText(others)}},
                  OnConflict::Update);
}

Statement iapMapping(const IapRecord& product) {
  return inserter("iapTable",
                  {{"objectId", product.objectId},
                   {"discount", product.discount},
                   {"en", product.en},
                   {"jp", product.jp},
                   {"kr", product.kr},
                   {"imgName", product.imgName},
                   {"itemId", product.itemId},
                   {"platform", product.platform},
                   {"sequence", product.sequence},
                   {"value", product.value}},
                  OnConflict::Replace);
}

/// The draw reads the odds in stored order, so a row moves to its place in the newest list.
Statement gachaMapping(const GachaRecord& odds) {
  return inserter("gachaTable",
                  {{"objectId", odds.objectId},
                   {"currency", odds.currency},
                   {"odd", odds.odd},
                   {"rank", odds.rank},
                   {"wasabiOdd", odds.wasabiOdd}},
                  OnConflict::Replace);
}

Statement announcementMapping(const AnnouncementRecord& news) {
  return inserter("announcementTable",
                  {{"objectId", news.objectId},
                   {"message", news.message},
                   {"createdAt", news.createdAt},
                   {"icon", news.icon},
                   {"rewardType", news.rewardType},
                   {"messageType", news.messageType},
                   {"rewardName", news.rewardName},
                   {"messageTitle", news.messageTitle},
                   {"value", news.value}},
                  OnConflict::Ignore);
}

}  // namespace

void storeLevelData(DbManager& db, const LevelData& data, const LevelDesign& levelDesign) {
  const Transaction transaction(db);
  for (const auto& region : data.location) db.write(regionMapping(region, levelDesign));
  for (const auto& sushi : data.sushi) db.write(itemMapping(sushi, levelDesign));
  for (const auto& product : data.iap) db.write(iapMapping(product));
  for (const auto& odds : data.gacha) db.write(gachaMapping(odds));
}

void storeAnnouncements(DbManager& db, const std::vector<AnnouncementRecord>& announcements) {
  const Transaction transaction(db);
  for (const auto& news : announcements) db.write(announcementMapping(news));
}

ItemRecord toItemRecord(const SushiObject& sushi, const LevelDesign& levelDesign) {
  const ItemType type = itemTypeNamed(sushi.type);
  return {.itemId = sushi.itemId,
          .type = type,
          .name = sushi.name,
          .price = isDish(type) ? sushi.price / levelDesign.sushiPriceDivide : sushi.price,
          .unlockCoin = sushi.unlockCoin,
          .unlockDiamond = sushi.unlockDiamond,
          .unlockLevel = sushi.unlockLevel,
          .parseId = sushi.objectId,
          .imgName = sushi.imgName,
          .ingredient = sushi.ingredient,
          .location = sushi.country,
          .ranking = sushi.ranking,
          .maxLevel = sushi.maxLevel,
          .waitingTime = sushi.waitingTime,
          .useInJapan = sushi.useInJapan};
}

}  // namespace game
