#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "game/db/Records.h"
#include "game/online/SocialRecords.h"
#include "game/scenes/SceneParams.h"

namespace game {

class DbManager;
struct LevelDesign;

/// A stage, and whether the stages before it have been cleared.
struct SubRegion : RegionRecord {
  bool isOpen = false;

  bool isTutorial() const { return location == 0; }
  /// The stage that the player is to clear next in its country.
  bool isCurrent() const { return isOpen && !beatBoss && !isTutorial(); }
};

/// A country with its stages, in their order.
struct Region : RegionRecord {
  std::vector<SubRegion> subRegions;

  bool isUnlocked() const { return country == 1 || beatBoss; }
};

/// A row of the newsletter: a friend's request or gift, or one of the backend's announcements.
using NewsEntry = std::variant<AppRequestRecord, AnnouncementRecord>;

/// The countries in their order.
std::vector<Region> getRegions(DbManager& db);
/// Takes over the results that the backend holds for this user, also where they are lower.
void putInLocationData(DbManager& db, const Leaderboards& leaderboards, const std::string& userId);

/// Notes a friend who sent a ticket; each friend counts once.
void useTicket(DbManager& db, const std::string& facebookId);
/// Trades three tickets for the first locked country and gives its number, once the country before it is complete.
std::optional<int> unlockCountryWithTickets(DbManager& db);

/// The latest claim made on this device: 0 before the first, and `now` when there are no rewards at all.
/// A daily reward, free draw or helper whose time lies ahead of the clock was taken while the clock stood further on.
/// It counts as taken now: a clock set back pays nothing twice, and the next one waits no longer than a day.
void bringClaimsBack(DbManager& db, GameTime now);
GameTime getLastRewardDateTime(DbManager& db, GameTime now);
/// The first ask starts the wait for the first diamond. The wait is never longer than its duration.
GameTime getDailyDiamondEndTime(DbManager& db, GameTime now, const LevelDesign& levelDesign);
/// A new player's gift: a stock of two ingredients, put in use. It is given once.
void setFirstTimeIngredient(DbManager& db, const LevelDesign& levelDesign);

/// Adds the stored announcements that the list lacks, and sorts it newest first.
void mergeWithAnnouncementData(DbManager& db, std::vector<NewsEntry>& list);
void markNewsAsConsumed(DbManager& db, AnnouncementRecord& news);

}  // namespace game
