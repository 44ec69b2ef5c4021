#include "backend/store/PostgresStore.h"

#include <fmt/format.h>
#include <libpq-fe.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace backend {
namespace {

/// Transactions that one server runs at once: each waits for the database at every statement, and several keep it
/// busy.
constexpr std::size_t kWriters = 4;
/// The most statements that give no rows sent on one connection before their answers are read.
constexpr std::size_t kMostUnsettled = 100;
/// How often a transaction that keeps colliding with others is tried before its request fails.
constexpr int kMostAttempts = 16;
/// Held by the server that brings the schema up to date.
constexpr std::int64_t kUpgradeLock = 0x54616d62;

// The states in which another transaction got in the way: a row that it changed since this one began, a deadlock,
// and a key that it took first.
constexpr std::string_view kCollisions[] = {"40001", "40P01", "23505"};

// Type ids of PostgreSQL's built-in types.
constexpr Oid kBoolean = 16;
constexpr Oid kIntegers[] = {20, 21, 23};
constexpr Oid kReals[] = {700, 701, 1700};

bool succeeded(const PGresult* result) {
  const ExecStatusType status = PQresultStatus(result);
  return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

/// The failure that the answer tells, as a `Collision` where another transaction got in the way.
std::exception_ptr failureOf(const PGresult* result, PGconn* connection) {
  const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
  const std::string reason = result ? PQresultErrorMessage(result) : PQerrorMessage(connection);
  if (state && std::ranges::count(kCollisions, std::string_view(state)) > 0) {
    return std::make_exception_ptr(Collision(reason));
  }
  return std::make_exception_ptr(std::runtime_error(reason));
}

/// The statement with PostgreSQL's marks: "?" and "?N" outside quotes become "$N".
std::string numbered(std::string_view sql) {
  std::string text;
  int next = 0;
  char quote = 0;
  for (std::size_t at = 0; at < sql.size(); ++at) {
    const char letter = sql[at];
    if (quote != 0 || letter == '\'' || letter == '"') {
      quote = quote == 0 ? letter : letter == quote ? '\0' : quote;
      text += letter;
      continue;
    }
    if (letter != '?') {
      text += letter;
      continue;
    }
    int number = 0;
    const auto [end, error] = std::from_chars(sql.data() + at + 1, sql.data() + sql.size(), number);
    if (error == std::errc()) {
      at = static_cast<std::size_t>(end - sql.data()) - 1;
      next = std::max(next, number);
    } else {
      number = ++next;
    }
    text += fmt::format("${}", number);
  }
  return text;
}

std::optional<std::string> textOf(const SqlValue& value) {
  return std::visit(
      [](const auto& stored) -> std::optional<std::string> {
        using Value = std::decay_t<decltype(stored)>;
        if constexpr (std::same_as<Value, std::monostate>) {
          return std::nullopt;
        } else if constexpr (std::same_as<Value, std::string>) {
          return stored;
        } else {
          return fmt::format("{}", stored);
        }
      },
      value.value);
}

SqlValue valueAt(const PGresult* result, int row, int column) {
  if (PQgetisnull(result, row, column)) return {};
  const std::string text(PQgetvalue(result, row, column), PQgetlength(result, row, column));
  const Oid type = PQftype(result, column);
  if (type == kBoolean) return text == "t";
  if (std::ranges::count(kIntegers, type) > 0) {
    std::int64_t number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
  }
  if (std::ranges::count(kReals, type) > 0) {
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
  }
  return text;
}

bool readsRows(std::string_view sql) {
  const std::string_view verbs[] = {"SELECT", "INSERT", "UPDATE", "DELETE", "WITH"};
  return std::ranges::any_of(verbs, [&](std::string_view verb) { return sql.starts_with(verb); });
}

}  // namespace

void PostgresStore::ResultCloser::operator()(pg_result* result) const {
  PQclear(result);
}

PostgresStore::Result PostgresStore::checked(PGresult* answer, PGconn* connection) {
  Result result(answer);
  if (result && succeeded(result.get())) return result;
  std::rethrow_exception(failureOf(result.get(), connection));
}

PostgresStore::Link::Link(std::string address) : address_(std::move(address)) {
  connect();
}

PostgresStore::Link::~Link() = default;

void PostgresStore::Link::Closer::operator()(pg_conn* connection) const {
  PQfinish(connection);
}

void PostgresStore::Link::keepUp() {
  if (PQstatus(connection_.get()) != CONNECTION_OK) connect();
}

void PostgresStore::Link::connect() {
  prepared_.clear();
  sent_.clear();
  connection_.reset(PQconnectdb(address_.c_str()));
  if (PQstatus(connection_.get()) != CONNECTION_OK) {
    // The message names the host and the user, never the password.
    throw std::runtime_error(fmt::format("the database cannot be reached: {}", PQerrorMessage(connection_.get())));
  }
  // A rollback after a failed commit, which the database notes, is no news.
  PQsetNoticeProcessor(
      connection_.get(), [](void*, const char*) {}, nullptr);
}

void PostgresStore::Link::startPipeline() {
  if (PQpipelineStatus(handle()) == PQ_PIPELINE_OFF && PQenterPipelineMode(handle()) != 1) {
    drop(PQerrorMessage(handle()));
  }
}

void PostgresStore::Link::drop(const std::string& reason) {
  connection_.reset();
  prepared_.clear();
  sent_.clear();
  throw std::runtime_error(fmt::format("the connection to the database failed: {}", reason));
}

std::pair<std::string, bool> PostgresStore::Link::nameFor(const std::string& sql) {
  const auto [found, fresh] = prepared_.try_emplace(sql);
  if (fresh) found->second = fmt::format("statement{}", ++statementsNamed_);
  return {found->second, fresh};
}

void PostgresStore::Link::send(const Statement& statement) {
  startPipeline();
  const auto [name, fresh] = nameFor(statement.sql);
  if (fresh) {
    if (PQsendPrepare(handle(), name.c_str(), numbered(statement.sql).c_str(), 0, nullptr) != 1) {
      drop(PQerrorMessage(handle()));
    }
    sent_.push_back(statement.sql);
  }
  std::vector<std::optional<std::string>> texts;
  for (const SqlValue& value : statement.values) texts.push_back(textOf(value));
  std::vector<const char*> values;
  for (const auto& text : texts) values.push_back(text ? text->c_str() : nullptr);
  if (PQsendQueryPrepared(handle(), name.c_str(), static_cast<int>(values.size()), values.data(), nullptr, nullptr,
                          0) != 1) {
    drop(PQerrorMessage(handle()));
  }
  sent_.emplace_back();
}

void PostgresStore::Link::sendPlain(const std::string& sql) {
  startPipeline();
  if (PQsendQueryParams(handle(), sql.c_str(), 0, nullptr, nullptr, nullptr, nullptr, 0) != 1) {
    drop(PQerrorMessage(handle()));
  }
  sent_.emplace_back();
}

PostgresStore::Result PostgresStore::Link::settle() {
  if (sent_.empty()) return {};
  if (PQpipelineSync(handle()) != 1) drop(PQerrorMessage(handle()));
  std::exception_ptr failure;
  Result last;
  for (const Sent& sent : std::exchange(sent_, {})) {
    Result result(PQgetResult(handle()));
    if (!result) drop(PQerrorMessage(handle()));
    const bool done = succeeded(result.get());
    if (!done && !sent.empty()) prepared_.erase(sent);
    // After a failure the rest of the pipeline is skipped, and each of them answers that.
    if (!done && !failure) failure = failureOf(result.get(), handle());
    // The end of this one's answer.
    while (PGresult* more = PQgetResult(handle())) PQclear(more);
    last = std::move(result);
  }
  const Result end(PQgetResult(handle()));
  if (!end || PQresultStatus(end.get()) != PGRES_PIPELINE_SYNC || PQexitPipelineMode(handle()) != 1) {
    drop(PQerrorMessage(handle()));
  }
  if (failure) std::rethrow_exception(failure);
  return last;
}

void PostgresStore::Link::rollBack() {
  try {
    settle();
  } catch (...) {
    // The transaction fails anyway.
  }
  PQclear(PQexec(handle(), "ROLLBACK"));
}

std::string PostgresStore::Link::prepared(const std::string& sql) {
  const auto [name, fresh] = nameFor(sql);
  if (fresh) {
    try {
      checked(PQprepare(handle(), name.c_str(), numbered(sql).c_str(), 0, nullptr), handle());
    } catch (...) {
      prepared_.erase(sql);
      throw;
    }
  }
  return name;
}

PostgresStore::PostgresStore(std::string address)
    : Store(Dialect::postgresql),
      address_(std::move(address)),
      own_(address_),
      writers_(kWriters, [this] { return std::make_unique<Link>(address_); }),
      readers_(mostReaders(), [this] { return std::make_unique<Link>(address_); }) {
  // Servers that start together take their turns, and all but the first find the schema up to date.
  const std::string lock = fmt::format("SELECT pg_advisory_lock({})", kUpgradeLock);
  const std::string unlock = fmt::format("SELECT pg_advisory_unlock({})", kUpgradeLock);
  own_.runPlain(lock);
  try {
    upgrade();
  } catch (...) {
    own_.runPlain(unlock);
    throw;
  }
  own_.runPlain(unlock);
}

PostgresStore::~PostgresStore() = default;

void PostgresStore::transaction(const std::function<void()>& work) {
  writers_.lend([&](Link& writer) {
    for (int attempt = 1;; ++attempt) {
      writer.keepUp();
      writer.sendPlain("BEGIN ISOLATION LEVEL REPEATABLE READ");
      try {
        work();
        writer.runPlain("COMMIT");
        return;
      } catch (const Collision&) {
        writer.rollBack();
        if (attempt == kMostAttempts) throw;
        ++collisions_;
      } catch (...) {
        writer.rollBack();
        throw;
      }
    }
  });
}

std::size_t PostgresStore::writers() const {
  return kWriters;
}

void PostgresStore::read(const std::function<void()>& work) {
  readers_.lend([&](Link& reader) {
    reader.keepUp();
    // One snapshot for all of the work's statements; a transaction that only reads never collides.
    reader.sendPlain("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY");
    try {
      work();
    } catch (...) {
      reader.rollBack();
      throw;
    }
    reader.runPlain("COMMIT");
  });
}

std::vector<std::string> PostgresStore::fullScans(const std::string& sql) {
  if (!readsRows(sql)) return {};
  const std::string name = own_.prepared(sql);
  PGconn* connection = own_.handle();
  const Result description = checked(PQdescribePrepared(connection, name.c_str()), connection);
  std::vector<std::string> nulls(PQnparams(description.get()), "NULL");
  // The plan for any values, and an index wherever one can serve.
  own_.runPlain("BEGIN");
  own_.runPlain("SET LOCAL enable_seqscan = off");
  own_.runPlain("SET LOCAL plan_cache_mode = force_generic_plan");
  std::vector<std::string> scans;
  const std::string explain = fmt::format("EXPLAIN EXECUTE {}({})", name, fmt::join(nulls, ", "));
  const Result plan = checked(PQexec(connection, explain.c_str()), connection);
  for (int row = 0; row < PQntuples(plan.get()); ++row) {
    const std::string step = PQgetvalue(plan.get(), row, 0);
    if (step.find("Seq Scan") != step.npos) scans.push_back(step);
  }
  own_.runPlain("ROLLBACK");
  return scans;
}

void PostgresStore::settle() {
  if (Link* writer = writers_.lent()) writer->settle();
}

void PostgresStore::perform(const Statement& statement, const std::function<void(const Row&)>& onRow) {
  Link& on = link();
  on.send(statement);
  // A transaction's end, or its next statement that gives rows, waits for it; or the last of a long run of them, so
  // that neither the answers waiting here nor the statements waiting at the database grow without end.
  if (!onRow && &on == writers_.lent() && on.unsettled() < kMostUnsettled) return;
  const Result result = on.settle();
  if (!onRow) return;
  auto names = std::make_shared<std::vector<std::string>>();
  for (int column = 0; column < PQnfields(result.get()); ++column) names->emplace_back(PQfname(result.get(), column));
  for (int row = 0; row < PQntuples(result.get()); ++row) {
    std::vector<SqlValue> columns;
    for (int column = 0; column < PQnfields(result.get()); ++column)
      columns.push_back(valueAt(result.get(), row, column));
    onRow(Row(names, std::move(columns)));
  }
}

PostgresStore::Link& PostgresStore::link() {
  if (Link* reader = readers_.lent()) return *reader;
  if (Link* writer = writers_.lent()) return *writer;
  return own_;
}

}  // namespace backend
