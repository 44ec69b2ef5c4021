/*
 * Holds the store's queries and writes. Two things are worked out in memory after reading: whether
 * a dish counts as learned, and which grade of each group is on sale. The writes that decide what
 * is in use cover the whole slot in a country, so that at most one of its items ends up in use.
 */
#include "game/scenes/kitchen/store/StoreModel.h"

#include <algorithm>

#include "game/db/DbManager.h"
#include "game/db/Journal.h"
#include "game/db/Queries.h"

namespace game {
std::vector<ItemRecord> getRecipes(DbManager& db, bool learned, GameTime now) {
  auto dishes = getLearnedAndLearningSushis(db);
  // Changes only the copies, not the table. It has to come before the erase, so that a dish whose
  // time has just come moves from one list to the other and is never in both or neither.
  for (ItemRecord& dish : dishes) dish.learned = dish.learned || dish.completionTime <= now;
  std::erase_if(dishes, [&](const ItemRecord& dish) { return dish.learned != learned; });
  return dishes;
}

void setCurLevel(DbManager& db, std::string_view itemId, int level) {
  db.run("UPDATE itemTable SET curLevel = ? WHERE itemId = ?", level, itemId);
}

std::vector<DecorationRecord> getDecorationsOnSale(DbManager& db, DecoType kind, Edition edition) {
  const auto country = homeCountryOf(edition);
  std::vector<DecorationRecord> onSale;
  for (auto& grade : db.all<DecorationRecord>("SELECT * FROM decorationTable ORDER BY location, rowid")) {
    // No home country means that all countries are sold.
    if (grade.decoType != kind || (country && grade.location != country)) continue;
    // Keeps one entry for each group and relies on a group's rows being stored in order of grade.
    // With grades 1 and 2 of three bought, 2 replaces 1, then 3 replaces 2 and is on sale. With
    // none bought, grade 1 stays, as only a bought entry gives way.
    const auto earlier = std::ranges::find(onSale, grade.groupId, &DecorationRecord::groupId);
    if (earlier == onSale.end()) {
      onSale.push_back(std::move(grade));
    } else if (earlier->unlocked) {
      *earlier = std::move(grade);
    }
  }
  return onSale;
}

// Empty when the item is the last grade of its group.
std::optional<DecorationRecord> getNextGrade(DbManager& db, const DecorationRecord& item) {
  return db.first<DecorationRecord>("SELECT * FROM decorationTable WHERE groupId = ? AND grade = ?", item.groupId,
                                    item.grade + 1);
}

void unlockDecorationItem(DbManager& db, const DecorationRecord& item) {
  // Clearing the slot and filling it belong together: between the two statements nothing in it is
  // in use.
  const Transaction transaction(db);
  // All mascots of a country share one slot, whatever their itemType. Other decorations have a
  // slot for each itemType.
  if (item.decoType == DecoType::Mascot) {
    db.run("UPDATE decorationTable SET inUse = 0 WHERE location = ? AND decoType = 'mascot'", item.location);
  } else {
    db.run("UPDATE decorationTable SET inUse = 0 WHERE location = ? AND itemType = ?", item.location, item.itemType);
  }
  // Must follow the clearing, which covers this row too and would take it out of use again.
  db.run("UPDATE decorationTable SET unlocked = 1, inUse = 1 WHERE itemId = ?", item.itemId);
}

void toggleUseMascot(DbManager& db, const DecorationRecord& mascot) {
  const Transaction transaction(db);
  registerInUseSwitch(db);
  // A single statement does both, as it reads each row's old inUse. With A in use, a tap on B
  // gives A 0 and B 1. A second tap on B leaves both at 0.
  db.run(
      "UPDATE decorationTable SET inUse = (itemId = ? AND NOT inUse) "
      "WHERE location = ? AND decoType = 'mascot' AND unlocked = 1",
      mascot.itemId, mascot.location);
}

}  // namespace game
