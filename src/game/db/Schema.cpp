/*
 * Opens a saved game in one pass: check the file, bring its schema and content up to date inside a
 * single transaction, then set up the connection for play. The user_version stored in the file
 * says which upgrade steps are still due. SQLite starts a new file at 0, so creating a game and
 * upgrading one take the same path through applyUpdate. A statement that fails becomes a
 * DatabaseError in require, which ends the opening.
 */
#include "game/db/Schema.h"

#include <fmt/format.h>

#include "game/db/Seeds.h"

namespace game {

using sqlite::Database;
using sqlite::DatabaseError;
using sqlite::Statement;

namespace {

// Case n of upgradeStep leads from n to n + 1, so a new step goes in as case 5 together with a 6
// here. Without the raise, the loop in applyUpdate ends before reaching it.
constexpr int kSchemaVersion = 5;

struct Table {
  const char* name;
  const char* columns;
};

/// The tables as version 0 has them. The schema only grows: later columns and tables come with the upgrade steps.
constexpr Table kFirstTables[] = {
    {"settingsTable", "id PRIMARY KEY, settings"},
    {"itemTable",
     "itemId TEXT PRIMARY KEY, type, name, parseId VARCHAR DEFAULT NULL, quantity INTEGER DEFAULT 0, "
     "unlocked INTEGER DEFAULT 0, inUse INTEGER DEFAULT 0, learned INTEGER DEFAULT 0, unlockCoin INTEGER DEFAULT 0, "
     "unlockDiamond INTEGER DEFAULT 0, location INTEGER NOT NULL DEFAULT 0, unlockLevel INTEGER NOT NULL DEFAULT 0, "
     "grade INTEGER DEFAULT 0, groupName INTEGER DEFAULT 0, waitingTime INTEGER DEFAULT 0, "
     "completionTime INTEGER DEFAULT 0, ranking INTEGER DEFAULT 0, others"},
    {"senseiTable",
     "itemId TEXT PRIMARY KEY, name DEFAULT NULL, unlocked INTEGER DEFAULT 0, inUse INTEGER DEFAULT 0, "
     "location INTEGER NOT NULL DEFAULT 0, unlockLevel INTEGER NOT NULL DEFAULT 0, imgName VARCHAR NOT NULL, "
     "xp INTEGER NOT NULL DEFAULT 0, skill VARCHAR NOT NULL"},
    {"regionTable",
     "regionId TEXT PRIMARY KEY, name, refName, desc NULL, parent, target INTEGER NULL, currentMax INTEGER DEFAULT 0, "
     "stamina INTEGER NOT NULL, treasureId INTEGER NOT NULL, beatBoss INTEGER DEFAULT 0, "
     "beatSpecialBoss INTEGER DEFAULT 0, isTreasureCollected INTEGER DEFAULT 0, location INTEGER, country INTEGER"},
    {"decorationTable",
     "itemId TEXT, groupId INTEGER, name TEXT, grade INTEGER NOT NULL, field TEXT, storeImg TEXT, "
     "location INTEGER NOT NULL, effect INTEGER, unlockLevel INTEGER NOT NULL, itemType TEXT NOT NULL, "
     "decoType NOT NULL, unlocked INTEGER DEFAULT 0, unlockCoin INTEGER NOT NULL, unlockDiamond INTEGER NOT NULL, "
     "inUse INTEGER NOT NULL DEFAULT 0"},
    {"treasureTable",
     "treasureId TEXT PRIMARY KEY, groupId INTEGER NOT NULL, task VARCHAR NOT NULL, region INTEGER NOT NULL, "
     "count INTEGER NOT NULL, name VARCHAR NOT NULL DEFAULT '', unlocked INTEGER NOT NULL DEFAULT 0, "
     "regionName VARCHAR NULL"},
    {"couponTable", "coupon VARCHAR PRIMARY KEY"},
    {"helperTable", "helperId VARCHAR PRIMARY KEY, useTime INTEGER"},
    {"achievementTable",
     "achievementId TEXT PRIMARY KEY, name, desc, value INTEGER, reward INTEGER, agroup INTEGER, level INTEGER, "
     "unlocked INTEGER, others NULL, currentScore NULL, activity, claimed INTEGER"},
    {"notificationTable", "itemId TEXT, endTime TEXT, displayName TEXT"},
    {"parseCacheTable", "id INTEGER PRIMARY KEY, itemId VARCHAR, value VARCHAR"},
    {"iapTable",
     "objectId TEXT PRIMARY KEY, discount INTEGER, en, jp, kr, platform, sequence, value INTEGER, imgName, itemId"},
};
// Stays out of kFirstTables because step 2 creates it.
constexpr Table kDailyRewardTable{
    "dailyRewardTable",
    "rewardId PRIMARY KEY, reward VARCHAR, value, claimed INTEGER DEFAULT 0, claimTime INTEGER DEFAULT 0"};
constexpr Table kGachaTable{"gachaTable", "objectId PRIMARY KEY, odd REAL, wasabiOdd REAL, currency, rank INTEGER"};
constexpr Table kAnnouncementTable{"announcementTable",
                                   "objectId PRIMARY KEY, message, createdAt, icon NULL, rewardType, messageType, "
                                   "rewardName, messageTitle, value, consumed INTEGER DEFAULT 0"};

Statement createTable(const Table& table) {
  return {fmt::format("CREATE TABLE IF NOT EXISTS {} ({})", table.name, table.columns)};
}

/// The statements that take a file from `version` to the next.
std::vector<Statement> upgradeStep(int version, const DataTables& tables, const LevelDesign& levelDesign) {
  switch (version) {
    case 0: return firstSeeds(tables, levelDesign);
    case 2: {
      std::vector<Statement> step{{"ALTER TABLE itemTable ADD COLUMN maxLevel INTEGER"},
                                  {"ALTER TABLE itemTable ADD COLUMN curLevel INTEGER"},
                                  createTable(kDailyRewardTable)};
      // The rewards follow createTable in the list because the statements run in list order.
      for (Statement& seed : dailyRewardMapping(tables)) step.push_back(std::move(seed));
      return step;
    }
    case 3: return {createTable(kGachaTable)};
    case 4:
      // The column must exist before the UPDATE fills it. json_valid skips rows whose others is
      // NULL or malformed; on malformed text json_extract raises an error, which would undo the
      // whole upgrade.
      return {{"ALTER TABLE itemTable ADD COLUMN useInJapan INTEGER"},
              {"ALTER TABLE itemTable ADD COLUMN ingredientId"},
              {"UPDATE itemTable SET ingredientId = json_extract(others, '$.ingredient') "
               "WHERE type IN ('nigiri', 'gunkan', 'hosomaki', 'temaki') AND json_valid(others)"},
              createTable(kAnnouncementTable)};
    default: return {};
  }
}

void require(Database& db, const Statement& statement, const Database::RowHandler& onRow = {}) {
  if (!db.run(statement, onRow)) throw DatabaseError(db.file(), db.lastError());
}

template <class T>
T requireValue(Database& db, const char* sql) {
  // Each row overwrites the one before, so the last one counts. A query without rows leaves the
  // zero value, which is how openSavedGame gets false for a missing table.
  T value{};
  require(db, {sql}, [&](const sqlite::Row& row) { value = row.as<T>(); });
  return value;
}

// A file at version 3 runs step 3, is marked 4, runs step 4 and is marked 5; a file at 5 runs
// nothing. A version without a case, such as 1, is just marked as passed. The mark belongs to the
// transaction, so a later failure takes it back too.
void applyUpdate(Database& db, int version, const DataTables& tables, const LevelDesign& levelDesign) {
  for (; version < kSchemaVersion; ++version) {
    for (const Statement& statement : upgradeStep(version, tables, levelDesign)) require(db, statement);
    require(db, {fmt::format("PRAGMA user_version = {}", version + 1)});
  }
}

// Must run after the COMMIT, since SQLite neither enters WAL mode nor changes synchronous inside a
// transaction.
void prepareForPlay(Database& db) {
  // In this mode a commit appends to a log and does not wait for the disk.
  require(db, {"PRAGMA journal_mode = WAL"});
  require(db, {"PRAGMA synchronous = NORMAL"});
  // Has to precede the views: changing temp_store deletes the temporary tables and views that
  // exist.
  require(db, {"PRAGMA temp_store = MEMORY"});
  // Temp views end with the connection, so each opening creates them again.
  require(db, {"CREATE TEMP VIEW dishes AS SELECT * FROM itemTable "
               "WHERE type IN ('nigiri', 'gunkan', 'hosomaki', 'temaki') ORDER BY rowid"});
  require(db, {"CREATE TEMP VIEW ingredients AS SELECT * FROM itemTable WHERE type = 'ingredient' ORDER BY rowid"});
}

}  // namespace

Database openSavedGame(const std::filesystem::path& file, const DataTables& tables, const LevelDesign& levelDesign) {
  Database db(file);
  if (requireValue<std::string>(db, "PRAGMA quick_check") != "ok") throw DatabaseError(file, "it is damaged");
  const int version = requireValue<int>(db, "PRAGMA user_version");
  if (version < 0 || version > kSchemaVersion) throw DatabaseError(file, "it comes from a newer version of the game");

  // One transaction holds every step: when one throws, closing the file undoes them all.
  require(db, {"BEGIN"});
  // Asked before the tables are created; afterwards settingsTable would exist in either case and a
  // new game would get no settings record.
  const bool isNew = !requireValue<bool>(db, "SELECT 1 FROM sqlite_master WHERE name = 'settingsTable'");
  // IF NOT EXISTS leaves existing tables alone, so an edit to kFirstTables reaches new tables
  // only. A column that a step adds must not be listed there as well: with maxLevel in the first
  // itemTable, step 2 would fail on a new file with a duplicate column.
  for (const Table& table : kFirstTables) require(db, createTable(table));
  if (isNew) require(db, settingsSeed(levelDesign));
  applyUpdate(db, version, tables, levelDesign);
  // Needs the finished schema, because the daily rewards have a table only once step 2 has run.
  for (const Statement& statement : contentSeeds(tables, levelDesign)) require(db, statement);
  // The result is dropped. The call is made for its exception, which at this point still undoes
  // the upgrade of a file whose settings cannot be read.
  getDbSettings(db);
  require(db, {"COMMIT"});

  prepareForPlay(db);
  return db;
}

DbSettings getDbSettings(Database& db) {
  auto settings = decodeSettings(requireValue<std::string>(db, "SELECT settings FROM settingsTable WHERE id = 1"));
  if (!settings) throw DatabaseError(db.file(), "its settings are damaged");
  return *settings;
}

}  // namespace game
