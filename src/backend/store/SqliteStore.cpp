/*
 * Keeps the store in one SQLite file, or in memory, with one writing connection and a pool of
 * reading ones. Statements come to `perform`, which asks `connection` where to run them: on the
 * reader lent for the current `read`, or else on the writer. Transactions take turns through
 * `writing_`, while reads of a file each hold a reader and its snapshot.
 */
#include "backend/store/SqliteStore.h"

#include <stdexcept>

#include "backend/Server.h"

namespace backend {
namespace {

constexpr const char* kInMemory = ":memory:";

std::filesystem::path fileIn(const std::filesystem::path& folder) {
  if (folder.empty()) return kInMemory;
  std::filesystem::create_directories(folder);
  return folder / "backend.db";
}

void check(sqlite::Database& database, const Statement& statement) {
  if (!database.run(statement)) throw std::runtime_error(database.lastError());
}

}  // namespace

// The handlers also catch what the initializers throw, such as a folder that cannot be created.
// They build the path from the parameter, since the members are already destroyed there.
SqliteStore::SqliteStore(const std::filesystem::path& folder) try
    : Store(Dialect::sqlite),
      file_(fileIn(folder)),
      writer_(file_),
      readers_(mostReaders(), [this] { return openReader(); }) {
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
  const std::scoped_lock lock(writing_);
  // Takes SQLite's write lock at the start, so work that reads first does not have to win it
  // midway. A failure here leaves nothing to roll back, hence it stands outside the `try`.
  run("BEGIN IMMEDIATE");
  try {
    work();
    run("COMMIT");
  } catch (...) {
    writer_.rollback();
    throw;
  }
}

void SqliteStore::read(const std::function<void()>& work) {
  // Each connection to ":memory:" has a database of its own, so a pooled reader would see none of
  // the writer's tables.
  if (file_ == kInMemory) {
    const std::scoped_lock lock(writing_);
    work();
    return;
  }
  readers_.lend([&](sqlite::Database& reader) {
    // One snapshot for all of the work's statements.
    check(reader, {"BEGIN"});
    try {
      work();
    } catch (...) {
      reader.rollback();
      throw;
    }
    check(reader, {"COMMIT"});
  });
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
    // Built at the first row and shared by the rest of the statement's rows.
    if (!names) {
      names = std::make_shared<std::vector<std::string>>();
      for (int index = 0; index < row.size(); ++index) names->emplace_back(row.nameAt(index));
    }
    std::vector<SqlValue> values;
    for (int index = 0; index < row.size(); ++index) values.push_back(row.valueAt(index));
    onRow(Row(names, std::move(values)));
  };
  sqlite::Database& database = connection();
  if (!database.run(statement, onRow ? sqlite::Database::RowHandler(read) : nullptr)) {
    throw std::runtime_error(database.lastError());
  }
}

sqlite::Database& SqliteStore::connection() {
  sqlite::Database* reader = readers_.lent();
  return reader ? *reader : writer_;
}

std::unique_ptr<sqlite::Database> SqliteStore::openReader() const {
  auto reader = std::make_unique<sqlite::Database>(file_);
  check(*reader, {"PRAGMA busy_timeout = 2000"});
  check(*reader, {"PRAGMA query_only = ON"});
  return reader;
}

}  // namespace backend
