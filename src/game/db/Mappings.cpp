/*
 * Turns backend records into insert statements and runs each batch in one transaction. The
 * conflict mode decides what happens to a row already stored: regions and items are updated, store
 * products and odds replaced, announcements left alone. `storedColumns` picks columns by part
 * flag, and progress fields carry none, so an update does not write them.
 */
#include "game/db/Mappings.h"

#include "game/config/LevelDesign.h"
#include "game/db/DbManager.h"
#include "game/db/RecordIo.h"

namespace game {

using sqlite::inserter;
using sqlite::OnConflict;
using sqlite::Statement;

namespace {

// Taken by value so that only the copy is scaled: a target of 3000 with a divisor of 10 is stored
// as 300, and storing the same data again gives 300 again.
Statement regionMapping(RegionRecord region, const LevelDesign& levelDesign) {
  region.target /= levelDesign.locationTargetDivide;
  return inserter("regionTable", storedColumns(region, part::kContent), OnConflict::Update);
}

// `kDish` leaves out `quantity`, `learned`, `curLevel` and the like, whose defaults in the fresh
// record would otherwise overwrite the player's values.
Statement itemMapping(const SushiObject& sushi, const LevelDesign& levelDesign) {
  return inserter("itemTable", storedColumns(toItemRecord(sushi, levelDesign), part::kDish), OnConflict::Update);
}

// Replacing the whole row loses no progress, as every field of `IapRecord` is content.
Statement iapMapping(const IapRecord& product) {
  return inserter("iapTable", storedColumns(product, part::kContent), OnConflict::Replace);
}

/// The draw reads the odds in stored order, so a row moves to its place in the newest list.
Statement gachaMapping(const GachaRecord& odds) {
  return inserter("gachaTable", storedColumns(odds, part::kContent), OnConflict::Replace);
}

Statement announcementMapping(const AnnouncementRecord& news) {
  return inserter("announcementTable", storedColumns(news, part::kContent), OnConflict::Ignore);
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

// Only dish prices are divided: with a divisor of 10 a nigiri at 500 becomes 50, while an
// ingredient or an unrecognised type keeps 500.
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
          .useInJapan = sushi.useInJapan,
          .unlockMethod = sushi.unlockMethod};
}

}  // namespace game
