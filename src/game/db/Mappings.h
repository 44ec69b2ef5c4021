#pragma once

// Writes what the backend serves into the local tables. The player's progress in those rows is never touched.

#include <vector>

#include "game/db/BackendRecords.h"

namespace game {

class DbManager;
struct LevelDesign;

/// Writes the stages, dishes, store products and draw odds. Rows that the data no longer has stay.
void storeLevelData(DbManager& db, const LevelData& data, const LevelDesign& levelDesign);

/// Announcements that are already stored stay as they are.
void storeAnnouncements(DbManager& db, const std::vector<AnnouncementRecord>& announcements);

/// A backend dish as the game handles it, with its price in coins.
ItemRecord toItemRecord(const SushiObject& sushi, const LevelDesign& levelDesign);

}  // namespace game
