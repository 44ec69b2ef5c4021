#include "backend/store/SqliteStore.h"

#include <stdexcept>

#include "backend/Server.h"

namespace backend {
namespace {

std::filesystem::path fileIn(const std::filesystem::path& folder) {
  if (folder.empty()) return ":memory:";
  std::filesystem::create_directories(folder);
  return folder / "backend.db";
}

}  // namespace

SqliteStore::SqliteStore(const std::filesystem::path& folder) try : Store(Dialect::sqlite), database_(fileIn(folder)) {
  run("PRAGMA busy_timeout = 2000");
  // A commit waits for the disk: the game forgets its journal as soon as it hears that an update was applied.
  run("PRAGMA journal_mode = WAL");
  upgrade();
} catch (const sqlite::DatabaseError& error) {
  throw AccountsError(folder / "backend.db", error.reason());
} catch (const std::runtime_error& error) {
  throw AccountsError(folder / "backend.db", error.what());
}

void SqliteStore::transaction(const std::function<void()>& work) {
  run("BEGIN IMMEDIATE");
  try {
    work();
    run("COMMIT");
  } catch (...) {
    database_.rollback();
    throw;
  }
}

std::vector<std::string> SqliteStore::fullScans(const std::string& sql) {
  std::vector<std::string> scans;
  perform({"EXPLAIN QUERY PLAN " + sql}, [&](const Row& row) {
    std::string step = row.get<std::string>("detail");
    // "SCAN t USING INDEX i" walks an index, and "SCAN CONSTANT ROW" reads no table.
    if (step.starts_with("SCAN ") && step.find(" USING ") == step.npos && step != "SCAN CONSTANT ROW") {
      scans.push_back(std::move(step));
    }
  });
  return scans;
}

void SqliteStore::perform(const Statement& statement, const std::function<void(const Row&)>& onRow) {
  std::shared_ptr<std::vector<std::string>> names;
  const auto read = [&](const sqlite::Row& row) {
    if (!names) {
      names = std::make_shared<std::vector<std::string>>();
      for (int index = 0; index < row.size(); ++index) names->emplace_back(row.nameAt(index));
    }
    std::vector<SqlValue> values;
    for (int index = 0; index < row.size(); ++index) values.push_back(row.valueAt(index));
    onRow(Row(names, std::move(values)));
  };
  if (!database_.run(statement, onRow ? sqlite::Database::RowHandler(read) : nullptr)) {
    throw std::runtime_error(database_.lastError());
  }
}

}  // namespace backend
