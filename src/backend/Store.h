#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "sqlite/Database.h"
#include "sqlite/Fields.h"

/// JSON is stored as its text.
template <>
struct sqlite::Column<nlohmann::json> {
  static SqlValue write(const nlohmann::json& value) { return {value.dump()}; }
  static nlohmann::json read(const auto& row, std::string_view name) {
    return nlohmann::json::parse(row.template get<std::string>(name));
  }
};

namespace backend {

struct ServerOptions;

using SqlValue = sqlite::SqlValue;
using sqlite::Statement;

/// The writes that take a column of a record, in the flags of its `fieldList()`.
namespace part {
/// The insert of a new row.
inline constexpr unsigned kInserted = fields::kFirstPart;
/// The update of a row that has changed.
inline constexpr unsigned kUpdated = kInserted << 1U;
static_assert(kUpdated < fields::kFirstCheck);
}  // namespace part

/// "INSERT INTO table (a, b) VALUES (?, ?)" with the columns, and then `rest`, such as "RETURNING id".
Statement insertion(std::string_view table, const sqlite::Columns& columns, std::string_view rest = {});

/// The insert of the record's columns that an insert takes.
template <class Record>
Statement insertion(std::string_view table, const Record& record, std::string_view rest = {}) {
  sqlite::Columns columns;
  sqlite::appendColumns(columns, record, part::kInserted);
  return insertion(table, columns, rest);
}

/// "UPDATE table SET a = ?, b = ? WHERE key = ?" with the columns.
Statement updateOf(std::string_view table, const sqlite::Columns& columns, std::string_view key, SqlValue keyValue);

/// One row of an answer. A column is found by its name in any case; NULL reads as 0, false or an empty text.
class Row : public sqlite::ColumnReader<Row> {
public:
  Row(std::shared_ptr<const std::vector<std::string>> names, std::vector<SqlValue> values)
      : names_(std::move(names)), values_(std::move(values)) {}

private:
  friend sqlite::ColumnReader<Row>;

  int indexOf(std::string_view column) const;
  bool isNull(int index) const;
  std::int64_t integer(int index) const;
  double real(int index) const;
  std::string text(int index) const;

  std::shared_ptr<const std::vector<std::string>> names_;
  std::vector<SqlValue> values_;
};

/// Thrown when another server's transaction got in the way of one, which then runs again from its start.
class Collision : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

/// The server's database: an SQLite file, or a PostgreSQL database that several servers share. Each statement is
/// written once for both: "?" or "?N" stands for a value, and only the store's own constants ever enter its text. A
/// statement that fails is thrown, which ends the request that ran it.
class Store {
public:
  using Watcher = std::function<void(const std::string& sql)>;

  /// The database that the options name, its schema brought up to date, and watched by their `onStatement`. Throws
  /// when it cannot be used.
  static std::unique_ptr<Store> open(const ServerOptions& options);

  virtual ~Store() = default;

  /// Keeps all that `work` writes or, when it throws, nothing. When another server's transaction got in its way, the
  /// work runs again from the start.
  virtual void transaction(const std::function<void()>& work) = 0;

  /// Transactions that may run at once, each on a connection of its own.
  virtual std::size_t writers() const { return 1; }

  /// Transactions that collided with another server's and ran again, since the store was opened.
  virtual std::uint64_t collisions() const { return 0; }
  /// Counts a collision among those, of work that runs again outside the transaction in which it collided.
  virtual void collided() {}

  /// Within a transaction, a statement that gives no rows may be sent without waiting for it, and its failure heard
  /// only at the next statement, or at the transaction's end. This waits for them, and throws the first failure.
  virtual void settle() {}

  /// Runs `work`, which only reads, on a connection of its own beside the transactions and the other reads, so that it
  /// waits for no write. It sees the database as it was when it began, and a write in it fails.
  virtual void read(const std::function<void()>& work) = 0;

  /// The steps of a statement's plan that read a whole table, in the database's own words.
  virtual std::vector<std::string> fullScans(const std::string& sql) = 0;

  template <class... Values>
  void run(std::string sql, const Values&... values) {
    execute({std::move(sql), {values...}}, {});
  }

  void run(const Statement& statement) { execute(statement, {}); }

  /// Every row, as a record with a `fromRow` or a `fieldList()`, or else as its first column.
  template <class Record, class... Values>
  std::vector<Record> all(std::string sql, const Values&... values) {
    return rowsOf<Record>({std::move(sql), {values...}});
  }

  /// The first row that the statement gives, if any.
  template <class Record>
  std::optional<Record> firstOf(const Statement& statement) {
    auto records = rowsOf<Record>(statement);
    if (records.empty()) return std::nullopt;
    return std::move(records.front());
  }

  template <class Record, class... Values>
  std::optional<Record> first(std::string sql, const Values&... values) {
    auto records = all<Record>(std::move(sql), values...);
    if (records.empty()) return std::nullopt;
    return std::move(records.front());
  }

  template <class... Values>
  bool any(std::string sql, const Values&... values) {
    return first<int>(std::move(sql), values...).has_value();
  }

  /// Runs a query whose "(?*)" stands for a list of any length, such as "WHERE id IN (?*)", a part of the list at a
  /// time, and gives all the rows.
  template <class Record>
  std::vector<Record> allAmong(std::string_view sql, const std::vector<std::string>& list) {
    std::vector<Record> records;
    for (Statement& part : partsOf(sql, list)) std::ranges::move(rowsOf<Record>(part), std::back_inserter(records));
    return records;
  }

  /// Bounds what one owner has in a table by dropping all but the `count` rows that come last in `order`.
  void keepNewest(const std::string& table, const std::string& owner, int count, const std::string& order = "rowid");

  /// Hears every statement before it runs.
  void watch(Watcher watcher) { watcher_ = std::move(watcher); }

protected:
  enum class Dialect { sqlite, postgresql };

  /// Connections that read at once, at most: as many as the cores that run them.
  static std::size_t mostReaders();

  explicit Store(Dialect dialect) : dialect_(dialect) {}

  /// Makes the tables, or brings those of an older server up to date, each step once. In a transaction.
  void upgrade();

  virtual void perform(const Statement& statement, const std::function<void(const Row&)>& onRow) = 0;

private:
  void execute(const Statement& statement, const std::function<void(const Row&)>& onRow) {
    if (watcher_) watcher_(statement.sql);
    perform(statement, onRow);
  }

  template <class Record>
  std::vector<Record> rowsOf(const Statement& statement) {
    std::vector<Record> records;
    execute(statement, [&](const Row& row) { records.push_back(recordOf<Record>(row)); });
    return records;
  }

  template <class Record>
  static Record recordOf(const Row& row) {
    if constexpr (
        requires { Record::fieldList(); } && !requires { Record::fromRow(row); }) {
      Record record;
      sqlite::readColumns(row, record);
      return record;
    } else {
      return row.as<Record>();
    }
  }

  static std::vector<Statement> partsOf(std::string_view sql, const std::vector<std::string>& list);

  /// A statement of the schema, in this database's words.
  std::string inDialect(std::string_view sql) const;

  Dialect dialect_;
  Watcher watcher_;
};

}  // namespace backend
