#include "backend/Store.h"

#include "backend/Server.h"

namespace backend {
namespace {

constexpr const char* kSchema[] = {
    // `fields` is the JSON object of all that the game keeps on the account.
    "CREATE TABLE IF NOT EXISTS user (objectId TEXT PRIMARY KEY, username TEXT NOT NULL UNIQUE, passwordHash TEXT,"
    " facebookId TEXT UNIQUE, createdAt INTEGER NOT NULL, fields TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS session (tokenDigest TEXT PRIMARY KEY, owner TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS appliedUpdate (owner TEXT NOT NULL, requestId TEXT NOT NULL,"
    " PRIMARY KEY (owner, requestId))",
    "CREATE TABLE IF NOT EXISTS invitation (inviter TEXT NOT NULL, invited TEXT NOT NULL,"
    " PRIMARY KEY (inviter, invited))",
    "CREATE TABLE IF NOT EXISTS highScore (userId TEXT NOT NULL, regionId TEXT NOT NULL, totalXp REAL NOT NULL,"
    " beatBoss INTEGER NOT NULL, PRIMARY KEY (userId, regionId))",

    "CREATE TABLE IF NOT EXISTS identity (id TEXT PRIMARY KEY, secretDigest TEXT NOT NULL UNIQUE, name TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS accessToken (tokenDigest TEXT PRIMARY KEY, owner TEXT NOT NULL,"
    " expiresAt INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS appRequest (id INTEGER PRIMARY KEY AUTOINCREMENT, sender TEXT NOT NULL,"
    " owner TEXT NOT NULL, data TEXT NOT NULL, message TEXT NOT NULL, createdAt INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS post (id INTEGER PRIMARY KEY AUTOINCREMENT, owner TEXT NOT NULL, type TEXT NOT NULL,"
    " caption TEXT NOT NULL, link TEXT NOT NULL, createdAt INTEGER NOT NULL)",
};

std::filesystem::path fileIn(const std::filesystem::path& folder) {
  if (folder.empty()) return ":memory:";
  std::filesystem::create_directories(folder);
  return folder / "backend.db";
}

}  // namespace

Store::Store(const std::filesystem::path& folder) try : database_(fileIn(folder)) {
  run("PRAGMA busy_timeout = 2000");
  // A commit waits for the disk: the game forgets its journal as soon as it hears that an update was applied.
  run("PRAGMA journal_mode = WAL");
  transaction([this] {
    for (const char* statement : kSchema) run(statement);
  });
} catch (const sqlite::DatabaseError& error) {
  throw AccountsError(folder / "backend.db", error.reason());
} catch (const std::runtime_error& error) {
  throw AccountsError(folder / "backend.db", error.what());
}

void Store::transaction(const std::function<void()>& work) {
  run("BEGIN IMMEDIATE");
  try {
    work();
    run("COMMIT");
  } catch (...) {
    database_.rollback();
    throw;
  }
}

void Store::keepNewest(const std::string& table, const std::string& owner, int count) {
  run("DELETE FROM " + table + " WHERE rowid IN (SELECT rowid FROM " + table +
          " WHERE owner = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
      owner, count);
}

void Store::execute(const sqlite::Statement& statement, const sqlite::Database::RowHandler& onRow) {
  if (!database_.run(statement, onRow)) throw std::runtime_error(database_.lastError());
}

}  // namespace backend
