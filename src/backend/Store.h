#pragma once

#include "sqlite/Database.h"

namespace backend {

/// The server's database. A statement that fails is thrown, which ends the request that ran it.
class Store {
public:
  /// Keeps everything in memory when the folder is empty.
  explicit Store(const std::filesystem::path& folder);

  /// Keeps all that `work` writes or, when it throws, nothing.
  void transaction(const std::function<void()>& work);

  template <class... Values>
  void run(std::string sql, const Values&... values) {
    execute({std::move(sql), {values...}}, {});
  }

  /// Every row, as a record with a `fromRow` or else as its first column.
  template <class Record, class... Values>
  std::vector<Record> all(std::string sql, const Values&... values) {
    std::vector<Record> records;
    execute({std::move(sql), {values...}}, [&](const sqlite::Row& row) { records.push_back(row.as<Record>()); });
    return records;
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

  /// Bounds what one owner has in a table by dropping the oldest rows.
  void keepNewest(const std::string& table, const std::string& owner, int count);

private:
  void execute(const sqlite::Statement& statement, const sqlite::Database::RowHandler& onRow);

  sqlite::Database database_;
};

}  // namespace backend
