#include "sqlite/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cassert>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

namespace sqlite {
namespace {

struct Binder {
  sqlite3_stmt* statement;
  int index;

  int operator()(std::monostate) const { return sqlite3_bind_null(statement, index); }
  int operator()(std::int64_t number) const { return sqlite3_bind_int64(statement, index, number); }
  int operator()(double number) const { return sqlite3_bind_double(statement, index, number); }
  int operator()(const std::string& text) const {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
  }
};

bool bindAndStep(sqlite3_stmt* statement, const std::vector<SqlValue>& values, const Database::RowHandler& onRow) {
  int index = 0;
  for (const SqlValue& value : values) {
    if (std::visit(Binder{statement, ++index}, value.value) != SQLITE_OK) return false;
  }
  int status = SQLITE_OK;
  while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
    if (onRow) onRow(Row(statement));
  }
  return status == SQLITE_DONE;
}

/// SQLite's words for a failure, and plain ones first when the disk is full, which SQLite can call an I/O error.
std::string describeFailure(sqlite3* handle, const std::string& message) {
  const int system = sqlite3_system_errno(handle);
  const bool isDiskFull =
      (sqlite3_extended_errcode(handle) & 0xff) == SQLITE_FULL || system == ENOSPC || system == EDQUOT;
  return isDiskFull ? "the disk is full (" + message + ")" : message;
}

}  // namespace

/// Writes the log back into the file on a connection and a thread of its own. A passive checkpoint takes no lock that
/// a writer needs, so commits go on meanwhile; SQLite's own would run inside a commit, fsyncs and all.
class Database::Checkpointer {
public:
  /// SQLite's own default.
  static constexpr int kPagesBeforeCheckpoint = 1000;
  /// The log starts again only once a checkpoint has caught up with it, which one running beside a stream of commits
  /// never does. A log this long is written back at once, before the next commit.
  static constexpr int kLongestLog = 4 * kPagesBeforeCheckpoint;

  explicit Checkpointer(std::filesystem::path file) : file_(std::move(file)) {}

  ~Checkpointer() {
    {
      const std::scoped_lock lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
  }

  /// SQLite calls this after each commit in WAL mode, in place of its own checkpoint.
  static int afterCommit(void* self, sqlite3* handle, const char*, int pages) {
    if (pages >= kLongestLog) {
      static_cast<Checkpointer*>(self)->catchUp(handle);
    } else if (pages >= kPagesBeforeCheckpoint) {
      static_cast<Checkpointer*>(self)->request(handle);
    }
    return SQLITE_OK;
  }

private:
  /// Writes the whole log back now. One that the thread runs would make this one give up at once, so that a thread
  /// slowed down by a busy machine let the log grow without end: this one waits for it to end first.
  void catchUp(sqlite3* handle) {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return !requested_; });
    sqlite3_wal_checkpoint_v2(handle, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  }

  void request(sqlite3* handle) {
    const std::unique_lock lock(mutex_);
    if (requested_) return;
    if (!thread_.joinable()) {
      try {
        if (!sqlite3_threadsafe()) throw std::runtime_error("SQLite is built without threads");
        thread_ = std::thread([this] { run(); });
      } catch (const std::exception&) {
        // Better a slow commit than a log that grows without end.
        sqlite3_wal_checkpoint_v2(handle, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        return;
      }
    }
    requested_ = true;
    wake_.notify_one();
  }

  void run() {
    sqlite3* handle = nullptr;
    sqlite3_open_v2(file_.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    // Until it has read the file, a connection does not know that the file keeps a log.
    sqlite3_exec(handle, "PRAGMA schema_version", nullptr, nullptr, nullptr);
    std::unique_lock lock(mutex_);
    while (true) {
      wake_.wait(lock, [this] { return requested_ || stopping_; });
      if (stopping_) break;
      lock.unlock();
      sqlite3_wal_checkpoint_v2(handle, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
      lock.lock();
      requested_ = false;
      done_.notify_all();
    }
    sqlite3_close_v2(handle);
  }

  const std::filesystem::path file_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  bool requested_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

DatabaseError::DatabaseError(const std::filesystem::path& file, std::string_view reason)
    : std::runtime_error(
          fmt::format("The saved game {} cannot be opened: {}. The file was left as it is.", file.string(), reason)),
      reason_(reason) {}

int Row::indexOf(std::string_view column) const {
  const int count = sqlite3_column_count(statement_);
  for (int index = 0; index < count; ++index) {
    if (column == sqlite3_column_name(statement_, index)) return index;
  }
  assert(false && "the query does not select this column");
  return count;
}

bool Row::isNull(int index) const {
  return sqlite3_column_type(statement_, index) == SQLITE_NULL;
}

std::int64_t Row::integer(int index) const {
  return sqlite3_column_int64(statement_, index);
}

double Row::real(int index) const {
  return sqlite3_column_double(statement_, index);
}

std::string Row::text(int index) const {
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, index));
  return bytes ? std::string(bytes, sqlite3_column_bytes(statement_, index)) : std::string();
}

int Row::size() const {
  return sqlite3_column_count(statement_);
}

std::string_view Row::nameAt(int index) const {
  return sqlite3_column_name(statement_, index);
}

SqlValue Row::valueAt(int index) const {
  switch (sqlite3_column_type(statement_, index)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return integer(index);
    case SQLITE_FLOAT: return real(index);
    default: return text(index);
  }
}

Statement inserter(std::string_view table, const Columns& row, OnConflict onConflict) {
  Statement insert;
  std::string names, marks, updates, excluded;
  for (const auto& [name, value] : row) {
    if (std::holds_alternative<std::monostate>(value.value)) continue;
    const char* comma = insert.values.empty() ? "" : ", ";
    names += fmt::format("{}\"{}\"", comma, name);
    marks += fmt::format("{}?", comma);
    updates += fmt::format("{0}\"{1}\" = excluded.\"{1}\"", comma, name);
    excluded += fmt::format("{}excluded.\"{}\"", comma, name);
    insert.values.push_back(value);
  }
  const char* verb = onConflict == OnConflict::Replace ? "REPLACE" : "INSERT";
  insert.sql = fmt::format("{} INTO {} ({}) VALUES ({})", verb, table, names, marks);
  if (onConflict == OnConflict::Ignore) insert.sql += " ON CONFLICT DO NOTHING";
  // A row that already holds these values is not written again.
  if (onConflict == OnConflict::Update) {
    insert.sql += fmt::format(" ON CONFLICT DO UPDATE SET {} WHERE ({}) IS NOT ({})", updates, names, excluded);
  }
  return insert;
}

void Database::Closer::operator()(sqlite3* handle) const {
  sqlite3_close_v2(handle);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

Database::Database(std::filesystem::path file) : file_(std::move(file)) {
  sqlite3* handle = nullptr;
  const int status = sqlite3_open(file_.c_str(), &handle);
  handle_.reset(handle);
  if (status != SQLITE_OK) throw DatabaseError(file_, describeFailure(handle, sqlite3_errstr(status)));
  checkpointer_ = std::make_unique<Checkpointer>(file_);
  sqlite3_wal_hook(handle_.get(), &Checkpointer::afterCommit, checkpointer_.get());
}

Database::Database(Database&&) noexcept = default;
Database::~Database() = default;

bool Database::run(const Statement& statement, const RowHandler& onRow) {
  Prepared prepared = takePrepared(statement.sql);
  const bool done = prepared && bindAndStep(prepared.get(), statement.values, onRow);
  if (!done) noteFailure(statement.sql);
  if (prepared) {
    sqlite3_reset(prepared.get());
    sqlite3_clear_bindings(prepared.get());
    prepared_[statement.sql] = std::move(prepared);
  }
  return done;
}

bool Database::copyTo(Database& target) {
  sqlite3_backup* backup = sqlite3_backup_init(target.handle_.get(), "main", handle_.get(), "main");
  const bool copied = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
  sqlite3_backup_finish(backup);
  if (!copied) target.noteFailure("copying the database");
  return copied;
}

void Database::rollback() {
  if (!sqlite3_get_autocommit(handle_.get())) run({"ROLLBACK"});
}

/// A statement is out of the cache while it runs, so a row handler may run the same query again.
Database::Prepared Database::takePrepared(const std::string& sql) {
  if (Prepared& cached = prepared_[sql]) return std::move(cached);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v3(handle_.get(), sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
  return Prepared(statement);
}

void Database::noteFailure(std::string_view sql) {
  lastError_ = describeFailure(handle_.get(), sqlite3_errmsg(handle_.get()));
  // Told where the log can take it: a log on a full disk must not turn a failure into another.
  std::fputs(fmt::format("{}: {} in: {}\n", file_.filename().string(), lastError_, sql).c_str(), stderr);
}

}  // namespace sqlite
