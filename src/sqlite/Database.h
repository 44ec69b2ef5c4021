#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace sqlite {

/// A database file that cannot be used. The message is fit for the player and names the file.
class DatabaseError : public std::runtime_error {
public:
  DatabaseError(const std::filesystem::path& file, std::string_view reason);

  /// Why, without the file's name.
  const std::string& reason() const { return reason_; }

private:
  std::string reason_;
};

/// A value for a statement's parameter. A flag is stored as 1 or 0, an empty optional as NULL.
struct SqlValue {
  SqlValue() = default;
  SqlValue(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
  SqlValue(double number) : value(number) {}
  SqlValue(const char* text) : value(std::string(text)) {}
  SqlValue(std::string_view text) : value(std::string(text)) {}
  SqlValue(std::string text) : value(std::move(text)) {}
  template <class T>
  SqlValue(const std::optional<T>& maybe) : SqlValue(maybe ? SqlValue(*maybe) : SqlValue()) {}

  std::variant<std::monostate, std::int64_t, double, std::string> value;
};

/// Reads the columns of a row by name, with what `Columns` gives: `indexOf`, `isNull`, `integer`, `real` and `text`.
template <class Columns>
class ColumnReader {
public:
  /// A column as a number, a flag, a text or an optional of one of them.
  template <class T>
  T get(std::string_view column) const {
    return at<T>(columns().indexOf(column));
  }

  template <class T>
  void read(std::string_view column, T& field) const {
    field = get<T>(column);
  }

  /// The row as a record that has a `fromRow`, or else its first column.
  template <class T>
  T as() const {
    if constexpr (requires { T::fromRow(columns()); }) {
      return T::fromRow(columns());
    } else {
      return at<T>(0);
    }
  }

private:
  const Columns& columns() const { return static_cast<const Columns&>(*this); }

  template <class T>
  T at(int index) const {
    if constexpr (std::integral<T>) {
      return static_cast<T>(columns().integer(index));
    } else if constexpr (std::floating_point<T>) {
      return columns().real(index);
    } else if constexpr (std::same_as<T, std::string>) {
      return columns().text(index);
    } else {
      return columns().isNull(index) ? T() : T(at<typename T::value_type>(index));
    }
  }
};

/// The row on which a query stands; valid only inside the query's callback. NULL reads as 0, false or an empty text.
class Row : public ColumnReader<Row> {
public:
  explicit Row(sqlite3_stmt* statement) : statement_(statement) {}

  /// How many columns the row has, and each one's name and value as stored.
  int size() const;
  std::string_view nameAt(int index) const;
  SqlValue valueAt(int index) const;

private:
  friend ColumnReader<Row>;

  int indexOf(std::string_view column) const;
  bool isNull(int index) const;
  std::int64_t integer(int index) const;
  double real(int index) const;
  std::string text(int index) const;

  sqlite3_stmt* statement_;
};

/// What an insert does when the table already has a row with its key.
enum class OnConflict {
  Fail,
  Ignore,
  /// The new row takes the old one's place, at the end of the table.
  Replace,
  /// The old row takes the given columns and keeps its others.
  Update,
};

using Columns = std::vector<std::pair<std::string_view, SqlValue>>;

/// A statement and the values of its parameters.
struct Statement {
  std::string sql;
  std::vector<SqlValue> values = {};
};

/// Builds the insert of one row. Columns without a value are left out, so they take their defaults.
Statement inserter(std::string_view table, const Columns& row, OnConflict onConflict = OnConflict::Fail);

/// One open SQLite file. Each statement is prepared once; one that fails is logged, never thrown. In WAL mode the log
/// is written back into the file by a thread of its own, so that no commit waits for the disk.
class Database {
public:
  using RowHandler = std::function<void(const Row&)>;

  /// Creates a missing file. Throws DatabaseError.
  explicit Database(std::filesystem::path file);
  Database(Database&&) noexcept;
  ~Database();

  bool run(const Statement& statement, const RowHandler& onRow = {});

  /// Makes `target` a copy of this database, wholly or not at all.
  bool copyTo(Database& target);

  /// Does nothing when SQLite has already abandoned the transaction, as it may on a full disk.
  void rollback();

  const std::filesystem::path& file() const { return file_; }
  const std::string& lastError() const { return lastError_; }

private:
  struct Closer {
    void operator()(sqlite3* handle) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  using Prepared = std::unique_ptr<sqlite3_stmt, Closer>;
  class Checkpointer;

  Prepared takePrepared(const std::string& sql);
  void noteFailure(std::string_view sql);

  std::filesystem::path file_;
  std::unique_ptr<sqlite3, Closer> handle_;
  /// Gone before the handle, which then, as the file's last connection, empties the log.
  std::unique_ptr<Checkpointer> checkpointer_;
  std::map<std::string, Prepared> prepared_;
  std::string lastError_;
};

}  // namespace sqlite
