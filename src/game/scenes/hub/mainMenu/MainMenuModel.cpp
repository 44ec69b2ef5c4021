/*
 * Reads and writes the stored progress that the hub shows: countries and their stages, invite
 * tickets, claim times, first ingredients and news. The functions keep nothing between calls and
 * work on the database they are given. One table holds countries and stages alike: a row without a
 * location is a country, and its stages name it as their parent.
 */
#include "game/scenes/hub/mainMenu/MainMenuModel.h"

#include <algorithm>

#include "game/config/LevelDesign.h"
#include "game/db/DbManager.h"
#include "game/db/Journal.h"
#include "game/db/Ledger.h"
#include "game/db/Queries.h"

namespace game {
namespace {

constexpr std::size_t kTicketsPerCountry = 3;
constexpr const char* kFirstIngredients[] = {"ingredient_12", "ingredient_16"};

/// Each stage opens when the one before it is cleared; the tutorial stage holds none back.
std::vector<SubRegion> getSubRegions(DbManager& db, const std::string& countryId) {
  std::vector<SubRegion> stages;
  bool isOpen = true;
  for (const auto& row :
       db.all<RegionRecord>("SELECT * FROM regionTable WHERE parent = ? ORDER BY location", countryId)) {
    stages.push_back({row, isOpen});
    // The stage is added before the flag falls, so the first uncleared one is itself open. With
    // stages 0 to 3 and only 1 cleared, 0, 1 and 2 are open and 3 is not.
    if (row.location > 0 && !row.beatBoss) isOpen = false;
  }
  return stages;
}

std::optional<RegionRecord> getNewestCountryToUnlock(DbManager& db) {
  // The first country is left out, as it has none before it to complete. If 3 is the lowest still
  // locked, it is returned only when 2 is completed, and later ones are not considered.
  const auto locked = db.first<RegionRecord>(
      "SELECT * FROM regionTable WHERE location IS NULL AND beatBoss = 0 AND country > 1 ORDER BY country");
  return locked && isCountryCompleted(db, locked->country - 1) ? locked : std::nullopt;
}

const std::string& createdAtOf(const NewsEntry& entry) {
  const auto* news = std::get_if<AnnouncementRecord>(&entry);
  return news ? news->createdAt : std::get<AppRequestRecord>(entry).createdTime;
}

}  // namespace

std::vector<Region> getRegions(DbManager& db) {
  std::vector<Region> regions;
  for (const auto& row : db.all<RegionRecord>("SELECT * FROM regionTable WHERE location IS NULL ORDER BY country")) {
    // The rows come sorted by country, so duplicates are neighbours and comparing with the last
    // one is enough; the first row of a country is kept.
    if (regions.empty() || regions.back().country != row.country)
      regions.push_back({row, getSubRegions(db, row.regionId)});
  }
  return regions;
}

void putInLocationData(DbManager& db, const Leaderboards& leaderboards, const std::string& userId) {
  if (userId.empty()) return;
  const Transaction transaction(db);
  for (const auto& [regionId, entries] : leaderboards) {
    for (const HighScore& entry : entries) {
      if (entry.user.objectId != userId) continue;
      db.run("UPDATE regionTable SET currentMax = ?, beatBoss = ? WHERE regionId = ?", entry.totalXp, entry.beatBoss,
             regionId);
    }
  }
}

void useTicket(DbManager& db, const std::string& facebookId) {
  auto& tickets = db.dbSettings.inviteTickets;
  // A friend counts once, so three tickets stand for three different friends.
  if (std::ranges::count(tickets, facebookId) > 0) return;
  tickets.push_back(facebookId);
  db.saveDbSettings();
}

std::optional<int> unlockCountryWithTickets(DbManager& db) {
  const auto region = getNewestCountryToUnlock(db);
  if (!region || db.dbSettings.inviteTickets.size() < kTicketsPerCountry) return std::nullopt;
  // The unlock and the spending of the tickets belong together. The country's number is returned
  // only after a successful commit; a failure gives the same empty result as having too few
  // tickets.
  Transaction transaction(db);
  registerCountryUnlock(db, region->regionId);
  db.run("UPDATE regionTable SET beatBoss = 1, currentMax = 1 WHERE regionId = ?", region->regionId);
  db.dbSettings.inviteTickets.clear();
  return transaction.commit() ? std::optional(region->country) : std::nullopt;
}

// Pulls claim times that lie ahead of the clock back to now: at 500, a claim at 800 becomes 500
// and one at 300 stays. It has to run before the claim times are compared with today.
void bringClaimsBack(DbManager& db, GameTime now) {
  const Transaction transaction(db);
  db.run("UPDATE dailyRewardTable SET claimTime = ? WHERE claimTime > ?", now, now);
  db.run("UPDATE helperTable SET useTime = ? WHERE useTime > ?", now, now);
  // An empty optional compares as less than any value, so a player without a free gacha gets no
  // time stored.
  if (db.dbSettings.lastFreeGachaDateTime > now) db.dbSettings.lastFreeGachaDateTime = now;
}

GameTime getLastRewardDateTime(DbManager& db, GameTime now) {
  // With an empty table the answer is now, which noteDailyGifts takes as a reward already given
  // today.
  return db.first<GameTime>("SELECT claimTime FROM dailyRewardTable ORDER BY claimTime DESC LIMIT 1").value_or(now);
}

// With a duration of 100 at time 1000, a stored end of 1050 or 900 is kept, while 1300 or none at
// all is replaced by 1100 and saved.
GameTime getDailyDiamondEndTime(DbManager& db, GameTime now, const LevelDesign& levelDesign) {
  const GameTime latest = now + levelDesign.dailyDiamondDuration;
  // A later end was set while the clock stood further on.
  if (const auto stored = db.dbSettings.dailyDiamondEndTime; stored && *stored <= latest) return *stored;
  db.set(&DbSettings::dailyDiamondEndTime, latest);
  return latest;
}

void setFirstTimeIngredient(DbManager& db, const LevelDesign& levelDesign) {
  // The flag is set in the same transaction as the stock, so a later run does not add the
  // ingredients again.
  if (db.dbSettings.hasFirstTimeIngredient) return;
  const Transaction transaction(db);
  db.dbSettings.hasFirstTimeIngredient = true;
  for (const std::string itemId : kFirstIngredients) {
    db.run("UPDATE itemTable SET inUse = 1 WHERE itemId = ?", itemId);
    changeStock(db, itemId, levelDesign.gachaIngQuantity);
  }
}

void mergeWithAnnouncementData(DbManager& db, std::vector<NewsEntry>& list) {
  for (auto& stored : db.all<AnnouncementRecord>("SELECT * FROM announcementTable")) {
    const bool isListed = std::ranges::any_of(list, [&](const NewsEntry& entry) {
      const auto* news = std::get_if<AnnouncementRecord>(&entry);
      return news && news->objectId == stored.objectId;
    });
    if (!isListed) list.emplace_back(std::move(stored));
  }
  // Newest first. The times are compared as text, so their alphabetical order must match their
  // order in time; equal ones keep their places.
  std::ranges::stable_sort(list, std::greater(), createdAtOf);
}

// Changes both the record in hand and its row, so that the list on screen and the next read agree.
void markNewsAsConsumed(DbManager& db, AnnouncementRecord& news) {
  news.consumed = true;
  db.run("UPDATE announcementTable SET consumed = 1 WHERE objectId = ?", news.objectId);
}

}  // namespace game
