/*
 * Keeps the open database file and the settings record in memory in step by counting nested
 * transactions. The outermost end stores the record if it changed and commits; if anything failed,
 * both go back to their last saved state. A switch of files prepares the new one completely and
 * swaps it in last, so a throw on the way leaves the present file open.
 */
#include "game/db/DbManager.h"

#include <cmath>
#include <exception>
#include <utility>

#include "device/Files.h"
#include "game/db/Schema.h"

namespace game {

using sqlite::Database;
using sqlite::DatabaseError;
using sqlite::Statement;

namespace {

bool storeSettings(Database& db, const DbSettings& settings) {
  return db.run({"UPDATE settingsTable SET settings = ? WHERE id = 1", {encodeSettings(settings)}});
}

}  // namespace

DbManager::DbManager(std::filesystem::path documents, const DataTables& tables, const LevelDesign& levelDesign)
    : documents_(std::move(documents)), tables_(tables), levelDesign_(levelDesign) {}

void DbManager::init(const std::string& fileName) {
  Database db = open(fileName);
  DbSettings settings = getDbSettings(db);
  if (saved_) {
    // What the backend has yet to answer belongs to the account of its file.
    DbSettings own = std::exchange(settings, dbSettings);
    settings.pendingPush = std::move(own.pendingPush);
    settings.pendingClaims = std::move(own.pendingClaims);
    if (!storeSettings(db, settings)) throw DatabaseError(db.file(), db.lastError());
  }
  adopt(std::move(db), std::move(settings));
}

void DbManager::moveTo(const std::string& fileName) {
  if (db_->file().filename() == fileName) return;
  // The copy is taken from the file, so changes still in memory must be written first. If that
  // save is rolled back, `dbSettings` returns to the saved record and still matches the copy.
  saveDbSettings();
  Database db = open(fileName);
  if (!db_->copyTo(db)) throw DatabaseError(db.file(), db.lastError());
  adopt(std::move(db), dbSettings);
}

void DbManager::saveDbSettings() {
  Transaction(*this).commit();
}

void DbManager::afterTransaction(const engine::Scope& owner, std::function<void()> task) {
  if (depth_ == 0) return task();
  afterTransaction_.push_back(owner.guard(std::move(task)));
}

void DbManager::write(const Statement& statement) {
  // Without an outer transaction this one commits the statement at once, together with any unsaved
  // change in `dbSettings`.
  const Transaction transaction(*this);
  // After a failure SQLite may have left the transaction, and a later statement would be saved on its own.
  failed_ = failed_ || !db_->run(statement);
}

void DbManager::addXp(double amount) {
  add(&DbSettings::userXp, static_cast<Xp>(std::floor(amount)));
}

Database DbManager::open(const std::string& fileName) const {
  if (!device::isPlainFileName(fileName)) throw DatabaseError(fileName, "its name is not a plain file name");
  return openSavedGame(documents_ / fileName, tables_, levelDesign_);
}

void DbManager::adopt(Database db, DbSettings settings) {
  const bool isSwitch = saved_.has_value();
  db_.reset();
  db_.emplace(std::move(db));
  saved_ = dbSettings = std::move(settings);
  if (isSwitch) fileChanged.emit();
}

void DbManager::query(const Statement& statement, const Database::RowHandler& onRow) {
  if (!db_ || !db_->run(statement, onRow)) failed_ = true;
}

void DbManager::begin() {
  // The depth grows even when BEGIN fails, so that each `end` has its `begin`; `failed_` then
  // keeps `write` from running statements.
  if (depth_++ == 0) failed_ = !db_ || !db_->run({"BEGIN"});
}

bool DbManager::end(bool keep) {
  failed_ = failed_ || !keep;
  if (--depth_ > 0 || !db_) return !failed_;
  const bool saved = commitOrRollBack(keep);
  // The list is emptied before the loop, so a task may open a transaction and queue further tasks
  // without disturbing the iteration.
  for (const auto& task : std::exchange(afterTransaction_, {})) task();
  return saved;
}

bool DbManager::commitOrRollBack(bool keep) {
  if (!failed_ && (dbSettings == saved_ || storeSettings(*db_, dbSettings)) && db_->run({"COMMIT"})) {
    saved_ = dbSettings;
    return true;
  }
  db_->rollback();
  dbSettings = *saved_;
  if (keep) saveFailed.emit();
  return false;
}

Transaction::Transaction(DbManager& db) : db_(&db), exceptionsAtStart_(std::uncaught_exceptions()) {
  db.begin();
}

Transaction::~Transaction() {
  // Comparing counts lets a transaction that starts during unwinding still save: 1 at the start
  // and 1 now keeps, 0 and then 1 rolls back.
  if (db_) db_->end(std::uncaught_exceptions() == exceptionsAtStart_);
}

bool Transaction::commit() {
  // Clearing `db_` first leaves the destructor nothing to end, so call this at most once.
  return std::exchange(db_, nullptr)->end(true);
}

}  // namespace game
