#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Signal.h"
#include "game/db/DbSettings.h"
#include "sqlite/Database.h"

namespace game {

struct DataTables;
struct LevelDesign;

/// The player's saved game: the open database file and the settings record. A scene's model is a set of free
/// functions over it:
///
///     std::vector<ItemRecord> getLearnedSushis(DbManager& db, int country) {
///       return db.all<ItemRecord>("SELECT * FROM dishes WHERE learned = 1 AND location = ?", country);
///     }
///
/// `dishes` and `ingredients` are read-only views of `itemTable`, in its order.
class DbManager {
public:
  DbManager(std::filesystem::path documents, const DataTables& tables, const LevelDesign& levelDesign);

  /// Opens a file of the documents folder in place of the present one, creating or upgrading it as needed. Only the
  /// first call reads `dbSettings`; a later one writes it into the new file.
  /// Throws DatabaseError, and then changes nothing, when the file cannot be used.
  void init(const std::string& fileName);

  /// Like `init`, but the other file becomes a copy of the present one, journal included.
  void moveTo(const std::string& fileName);

  void closeDb() { db_.reset(); }

  /// Read it freely. A change is saved by `saveDbSettings` or by the end of the transaction around it.
  DbSettings dbSettings;
  void saveDbSettings();

  /// Emitted each time that progress could not be written, so that the player can be told.
  engine::Signal<> saveFailed;

  /// Emitted when another file has taken the place of the open one. What was read from the old one is another
  /// account's, or may be.
  engine::Signal<> fileChanged;

  /// Emitted with the player's message when another account's file cannot be used, and the open one stays.
  engine::Signal<const std::string&> fileRefused;

  /// Runs the task once the transaction around the call has ended, saved or not; without one, at once.
  void afterTransaction(const engine::Scope& owner, std::function<void()> task);

  /// Runs a statement that writes; `values` fill its parameters.
  void run(std::string sql, const auto&... values) { write({std::move(sql), {sqlite::SqlValue(values)...}}); }
  void write(const sqlite::Statement& statement);

  /// Each row as a record that has a `fromRow`, or its first column as a number, flag or text.
  template <class T>
  std::vector<T> all(std::string sql, const auto&... values) {
    std::vector<T> rows;
    query({std::move(sql), {sqlite::SqlValue(values)...}},
          [&](const sqlite::Row& row) { rows.push_back(row.as<T>()); });
    return rows;
  }

  template <class T>
  std::optional<T> first(std::string sql, const auto&... values) {
    auto rows = all<T>(std::move(sql), values...);
    if (rows.empty()) return std::nullopt;
    return T(std::move(rows.front()));
  }

  /// For counts and sums: 0 when there is no row.
  template <class T>
  T value(std::string sql, const auto&... values) {
    return first<T>(std::move(sql), values...).value_or(T());
  }

  double getTotalCoin() const { return dbSettings.totalCoin; }
  int getTotalDiamond() const { return dbSettings.totalDiamond; }
  int getTotalPalPoint() const { return dbSettings.totalPalPoint; }
  int getTotalStamina() const { return dbSettings.totalStamina; }
  int getTotalFridgeSlot() const { return dbSettings.totalFridgeSlot; }
  Xp getUserXp() const { return dbSettings.userXp; }

  /// These change this device only and check nothing; Ledger.h has the changes that the backend is told of.
  void addCoin(double amount) { add(&DbSettings::totalCoin, amount); }
  void addDiamond(int amount) { add(&DbSettings::totalDiamond, amount); }
  void addPalPoint(int amount) { add(&DbSettings::totalPalPoint, amount); }
  void addStamina(int amount) { add(&DbSettings::totalStamina, amount); }
  void unlockSlot(int count) { add(&DbSettings::totalFridgeSlot, count); }
  /// The amount is rounded down.
  void addXp(double amount);

  bool isFacebookLogin() const { return dbSettings.facebookLogin; }
  void setFacebookLogin(bool linked) { set(&DbSettings::facebookLogin, linked); }
  const std::optional<std::string>& getUserLanguage() const { return dbSettings.language; }
  void setUserLanguage(const std::string& code) { set(&DbSettings::language, code); }
  std::optional<int> getEnterTime() const { return dbSettings.enterTime; }
  void setEnterCount(int count) { set(&DbSettings::enterTime, count); }
  void incrementEnter() { setEnterCount(getEnterTime().value_or(0) + 1); }
  int getAppRunCount() const { return dbSettings.appRunCount; }
  void incrementAppRunCount() { add(&DbSettings::appRunCount, 1); }
  bool isAdRemoved() const { return dbSettings.isAdRemoved; }
  void setAdRemoved() { set(&DbSettings::isAdRemoved, true); }
  bool isSushiPackActivated() const { return dbSettings.isSushiPackActivated; }
  void activateSushiPack() { set(&DbSettings::isSushiPackActivated, true); }
  bool isFacebookLiked() const { return dbSettings.isFacebookLiked; }
  void setFacebookLiked() { set(&DbSettings::isFacebookLiked, true); }
  bool isTwitterFollowed() const { return dbSettings.isTwitterLiked; }
  void setTwitterFollowed() { set(&DbSettings::isTwitterLiked, true); }

  /// Changes one field of the settings record and saves it.
  template <class Field, class Value>
  void set(Field DbSettings::*field, Value&& value) {
    dbSettings.*field = std::forward<Value>(value);
    saveDbSettings();
  }

private:
  friend class Transaction;

  template <class Number>
  void add(Number DbSettings::*field, Number amount) {
    set(field, dbSettings.*field + amount);
  }

  sqlite::Database open(const std::string& fileName) const;
  void adopt(sqlite::Database db, DbSettings settings);
  void query(const sqlite::Statement& statement, const sqlite::Database::RowHandler& onRow);
  void begin();
  bool end(bool keep);
  bool commitOrRollBack(bool keep);

  std::filesystem::path documents_;
  const DataTables& tables_;
  const LevelDesign& levelDesign_;
  std::optional<sqlite::Database> db_;
  /// The record as the file holds it; absent until the first `init`.
  std::optional<DbSettings> saved_;
  std::vector<std::function<void()>> afterTransaction_;
  int depth_ = 0;
  bool failed_ = false;
};

/// Everything written while it stands, `dbSettings` included, is saved together or not at all. Transactions nest; the
/// outermost one saves. When a statement fails, the file and `dbSettings` stay as they were last saved.
class Transaction {
public:
  [[nodiscard]] explicit Transaction(DbManager& db);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

  /// Ends the transaction early, for a caller that needs to know whether it held.
  bool commit();

private:
  DbManager* db_;
  int exceptionsAtStart_;
};

}  // namespace game
