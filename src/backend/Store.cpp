#include "backend/Store.h"

#include <fmt/format.h>

#include <cassert>
#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>

#include "backend/Server.h"
#include "backend/accounts/User.h"
#include "backend/store/PostgresStore.h"
#include "backend/store/SqliteStore.h"

namespace backend {
namespace {

/// Rows that one statement of a list may name at most.
constexpr std::size_t kListPart = 500;
/// Connections that a server reads on at most, however many cores it has: several servers share a PostgreSQL
/// database, which takes 100 connections unless told otherwise.
constexpr std::size_t kMostReaders = 16;

/// One step of the schema's history. A step that has been taken never changes: a later one changes its work.
struct Step {
  std::vector<std::string_view> statements;
  std::function<void(Store&)> then = {};
};

/// A player's experience as its own column, so that players of a level can be found without reading every account.
void copyExperience(Store& store) {
  struct Account {
    static Account fromRow(const Row& row) {
      return {row.get<std::string>("objectId"), row.get<std::string>("fields")};
    }
    std::string objectId;
    std::string fields;
  };
  constexpr auto kExperience = User::experienceColumn();
  for (const Account& account : store.all<Account>("SELECT objectId, fields FROM account")) {
    User user;
    user.fields = nlohmann::json::parse(account.fields);
    store.run(
        updateOf("account", {{kExperience.stored, SqlValue(kExperience.of(user))}}, "objectId", account.objectId));
  }
}

// {rowid} gives a table the order in which its rows came, which SQLite keeps by itself and names "rowid";
// {, rowid} ends an index with it. {serial} is a key that numbers the rows. {least} and {greatest} are the smaller and
// the larger of their values.
const Step kSteps[] = {
    {{
        // `fields` is the JSON object of all that the game keeps on the account.
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one statement, over two lines.
        R"(CREATE TABLE IF NOT EXISTS "user" (objectId TEXT PRIMARY KEY, username TEXT NOT NULL UNIQUE,)"
        " passwordHash TEXT, facebookId TEXT UNIQUE, createdAt BIGINT NOT NULL, fields TEXT NOT NULL{rowid})",
        "CREATE TABLE IF NOT EXISTS session (tokenDigest TEXT PRIMARY KEY, owner TEXT NOT NULL{rowid})",
        "CREATE TABLE IF NOT EXISTS appliedUpdate (owner TEXT NOT NULL, requestId TEXT NOT NULL,"
        " PRIMARY KEY (owner, requestId){rowid})",
        "CREATE TABLE IF NOT EXISTS invitation (inviter TEXT NOT NULL, invited TEXT NOT NULL,"
        " PRIMARY KEY (inviter, invited){rowid})",
        "CREATE TABLE IF NOT EXISTS highScore (userId TEXT NOT NULL, regionId TEXT NOT NULL,"
        " totalXp DOUBLE PRECISION NOT NULL, beatBoss INTEGER NOT NULL, PRIMARY KEY (userId, regionId){rowid})",
        "CREATE TABLE IF NOT EXISTS identity (id TEXT PRIMARY KEY, secretDigest TEXT NOT NULL UNIQUE,"
        " name TEXT NOT NULL{rowid})",
        "CREATE TABLE IF NOT EXISTS accessToken (tokenDigest TEXT PRIMARY KEY, owner TEXT NOT NULL,"
        " expiresAt BIGINT NOT NULL{rowid})",
        "CREATE TABLE IF NOT EXISTS appRequest (id {serial}, sender TEXT NOT NULL, owner TEXT NOT NULL,"
        " data TEXT NOT NULL, message TEXT NOT NULL, createdAt BIGINT NOT NULL)",
        "CREATE TABLE IF NOT EXISTS post (id {serial}, owner TEXT NOT NULL, type TEXT NOT NULL,"
        " caption TEXT NOT NULL, link TEXT NOT NULL, createdAt BIGINT NOT NULL)",
    }},
    // Every query that a request makes finds its rows through an index, and a player's friends are a few.
    {{
         R"(ALTER TABLE "user" RENAME TO account)",
         "ALTER TABLE account ADD COLUMN userXp DOUBLE PRECISION NOT NULL DEFAULT 0",
         "CREATE INDEX account_byExperience ON account (userXp) WHERE facebookId IS NOT NULL",
         "CREATE INDEX session_byOwner ON session (owner{, rowid})",
         "CREATE INDEX appliedUpdate_byOwner ON appliedUpdate (owner{, rowid})",
         "CREATE INDEX invitation_byInvited ON invitation (invited{, rowid})",
         "CREATE INDEX accessToken_byOwner ON accessToken (owner{, rowid})",
         "CREATE INDEX appRequest_byOwner ON appRequest (owner, id)",
         "CREATE INDEX post_byOwner ON post (owner, id)",
         // When an identity last signed in.
         "ALTER TABLE identity ADD COLUMN seenAt BIGINT NOT NULL DEFAULT 0",
         "CREATE INDEX identity_bySeen ON identity (seenAt)",
         // Who exchanged requests with whom, and when last.
         // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one statement, over two lines.
         "CREATE TABLE acquaintance (owner TEXT NOT NULL, other TEXT NOT NULL, since BIGINT NOT NULL,"
         " PRIMARY KEY (owner, other))",
         "CREATE INDEX acquaintance_bySince ON acquaintance (owner, since)",
     },
     copyExperience},
    // Two players are invited to each other once, whichever of them entered the other's code, even when both do at
    // once on two servers. Of a pair recorded twice, the first is kept.
    {{
        "DELETE FROM invitation WHERE EXISTS (SELECT 1 FROM invitation AS first WHERE first.inviter = "
        "invitation.invited"
        " AND first.invited = invitation.inviter AND first.rowid < invitation.rowid)",
        "CREATE UNIQUE INDEX invitation_byPair ON invitation ({least}(inviter, invited), {greatest}(inviter, invited))",
    }},
};

bool isPostgresAddress(std::string_view address) {
  return address.starts_with("postgresql://") || address.starts_with("postgres://");
}

bool sameName(std::string_view one, std::string_view other) {
  return std::ranges::equal(one, other,
                            [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

/// A value as a number or a text, whichever it was stored as.
template <class Wanted>
Wanted converted(const SqlValue& stored) {
  return std::visit(
      [](const auto& value) -> Wanted {
        using Value = std::decay_t<decltype(value)>;
        if constexpr (std::same_as<Value, std::monostate>) {
          return Wanted();
        } else if constexpr (std::same_as<Value, Wanted>) {
          return value;
        } else if constexpr (std::same_as<Wanted, std::string>) {
          return fmt::format("{}", value);
        } else if constexpr (std::same_as<Value, std::string>) {
          Wanted number = 0;
          std::from_chars(value.data(), value.data() + value.size(), number);
          return number;
        } else {
          return static_cast<Wanted>(value);
        }
      },
      stored.value);
}

}  // namespace

int Row::indexOf(std::string_view column) const {
  for (int index = 0; index < static_cast<int>(names_->size()); ++index) {
    if (sameName((*names_)[index], column)) return index;
  }
  throw std::logic_error(fmt::format("the query does not select {}", column));
}

bool Row::isNull(int index) const {
  return std::holds_alternative<std::monostate>(values_.at(index).value);
}

std::int64_t Row::integer(int index) const {
  return converted<std::int64_t>(values_.at(index));
}

double Row::real(int index) const {
  return converted<double>(values_.at(index));
}

std::string Row::text(int index) const {
  return converted<std::string>(values_.at(index));
}

Statement insertion(std::string_view table, const sqlite::Columns& columns, std::string_view rest) {
  Statement insert;
  std::string names, marks;
  for (const auto& [name, value] : columns) {
    const char* comma = insert.values.empty() ? "" : ", ";
    names += fmt::format("{}{}", comma, name);
    marks += fmt::format("{}?", comma);
    insert.values.push_back(value);
  }
  insert.sql = fmt::format("INSERT INTO {} ({}) VALUES ({})", table, names, marks);
  if (!rest.empty()) insert.sql += fmt::format(" {}", rest);
  return insert;
}

Statement updateOf(std::string_view table, const sqlite::Columns& columns, std::string_view key, SqlValue keyValue) {
  Statement update;
  std::string sets;
  for (const auto& [name, value] : columns) {
    sets += fmt::format("{}{} = ?", update.values.empty() ? "" : ", ", name);
    update.values.push_back(value);
  }
  update.sql = fmt::format("UPDATE {} SET {} WHERE {} = ?", table, sets, key);
  update.values.push_back(std::move(keyValue));
  return update;
}

std::unique_ptr<Store> Store::open(const ServerOptions& options) {
  std::unique_ptr<Store> store;
  if (options.database.empty()) {
    store = std::make_unique<SqliteStore>(options.dataFolder);
  } else if (isPostgresAddress(options.database)) {
    store = std::make_unique<PostgresStore>(options.database);
  } else {
    throw std::invalid_argument("the database must be a postgresql:// address");
  }
  store->watch(options.onStatement);
  return store;
}

std::size_t Store::mostReaders() {
  return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 2, kMostReaders);
}

void Store::keepNewest(const std::string& table, const std::string& owner, int count, const std::string& order) {
  run(fmt::format("DELETE FROM {0} WHERE owner = ?1 AND {1} < "
                  "(SELECT {1} FROM {0} WHERE owner = ?1 ORDER BY {1} DESC LIMIT 1 OFFSET ?2)",
                  table, order),
      owner, count - 1);
}

void Store::upgrade() {
  transaction([this] {
    run("CREATE TABLE IF NOT EXISTS schemaVersion (version INTEGER NOT NULL)");
    const std::size_t taken = first<std::size_t>("SELECT version FROM schemaVersion").value_or(0);
    if (taken > std::size(kSteps)) throw std::runtime_error("the database was made by a newer server");
    if (taken == std::size(kSteps)) return;
    for (const Step& step : std::span(kSteps).subspan(taken)) {
      for (const std::string_view statement : step.statements) run(inDialect(statement));
      if (step.then) step.then(*this);
    }
    run("DELETE FROM schemaVersion");
    run("INSERT INTO schemaVersion (version) VALUES (?)", std::size(kSteps));
  });
}

std::vector<Statement> Store::partsOf(std::string_view sql, const std::vector<std::string>& list) {
  constexpr std::string_view kList = "(?*)";
  const std::size_t at = sql.find(kList);
  assert(at != sql.npos);
  std::vector<Statement> parts;
  for (std::size_t start = 0; start < list.size(); start += kListPart) {
    const std::size_t count = std::min(kListPart, list.size() - start);
    std::string marks = "(?";
    for (std::size_t more = 1; more < count; ++more) marks += ", ?";
    marks += ")";
    Statement& part = parts.emplace_back();
    part.sql = std::string(sql.substr(0, at)) + marks + std::string(sql.substr(at + kList.size()));
    part.values.assign(list.begin() + static_cast<std::ptrdiff_t>(start),
                       list.begin() + static_cast<std::ptrdiff_t>(start + count));
  }
  return parts;
}

std::string Store::inDialect(std::string_view sql) const {
  const bool postgresql = dialect_ == Dialect::postgresql;
  const std::pair<std::string_view, std::string_view> words[] = {
      {"{rowid}", postgresql ? ", rowid BIGSERIAL" : ""},
      {"{, rowid}", postgresql ? ", rowid" : ""},
      {"{serial}", postgresql ? "BIGSERIAL PRIMARY KEY" : "INTEGER PRIMARY KEY AUTOINCREMENT"},
      {"{least}", postgresql ? "LEAST" : "min"},
      {"{greatest}", postgresql ? "GREATEST" : "max"},
  };
  std::string text(sql);
  for (const auto& [word, meaning] : words) {
    if (const std::size_t at = text.find(word); at != text.npos) text.replace(at, word.size(), meaning);
  }
  return text;
}

}  // namespace backend
