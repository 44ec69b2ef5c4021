/*
 * Runs the backend in a gtest fixture and talks to it over HTTP as a client does. Most request
 * helpers go through rest, which adds the key headers and the /1/ prefix, while identity and graph
 * reach send under /social/; send opens a client for each request and packs the reply into an
 * Answer. SetUp completes the options for PostgreSQL, and restart builds the server from them. On
 * SQLite, stored leaves no server running, so a test has to call restart before it sends anything
 * more.
 */
#include "Wire.h"

#include <httplib.h>
#include <libpq-fe.h>

#include <fstream>

#include "backend/base/Secrets.h"

namespace backend::test {
namespace {

constexpr const char* kForm = "application/x-www-form-urlencoded";

// The braces build the library's own parameter map. Values come out percent-encoded, so a password
// that contains & or = stays one value.
std::string encoded(const Texts& form) {
  return httplib::detail::params_to_query_str({form.begin(), form.end()});
}

// Derived from the name, so that recordOf can sign in without a Player keeping a password. Its &,
// =, +, % and spaces would be misread in a query string that was not encoded.
std::string passwordOf(const std::string& name) {
  return "p&ss =+% of " + name;
}

/// The test's own connection to the PostgreSQL server that the environment names, as pg_virtualenv sets it.
class Postgres {
public:
  // An empty connection string makes libpq take its parameters from the PG variables and its
  // defaults. After a failure the handle still carries the message, so ask reached() first.
  Postgres() : connection_(PQconnectdb("")) {}
  ~Postgres() { PQfinish(connection_); }

  bool reached() const { return PQstatus(connection_) == CONNECTION_OK; }
  std::string error() const { return PQerrorMessage(connection_); }

  /// The first column of every row, one after another.
  std::string run(const std::string& sql) {
    PGresult* result = PQexec(connection_, sql.c_str());
    const ExecStatusType status = PQresultStatus(result);
    std::string text;
    // A command without rows adds nothing; rows "a" and "b" give "a b ".
    for (int row = 0; row < PQntuples(result); ++row) text += PQgetvalue(result, row, 0) + std::string(" ");
    // Status and texts are read before this frees the result, and the throw comes after it so that
    // a failed statement leaks nothing.
    PQclear(result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) throw std::runtime_error(error());
    return text;
  }

private:
  PGconn* connection_;
};

}  // namespace

Json Identity::authData() const {
  return {{"authData", {{"facebook", {{"id", id}, {"access_token", token}, {"expiration_date", "2099"}}}}},
          {"facebookId", id}};
}

// On SQLite in a folder, so that reads run on connections of their own as they do in a server that players use.
Wire::Wire()
    : options{.dataFolder = onPostgresql() ? std::filesystem::path() : folder / "data",
              .passwordCost = kLowestPasswordCost,
              .now = [this] { return now.load(); },
              .seed = 1} {}

bool Wire::onPostgresql() {
  const char* store = std::getenv("TAMBERLO_TEST_STORE");
  // An unset variable, or any other value, means SQLite. The null test has to come first, since a
  // string_view cannot be made from null.
  return store && std::string_view(store) == "postgresql";
}

void Wire::SetUp() {
  if (onPostgresql()) {
    Postgres postgres;
    if (!postgres.reached()) {
      // ./test gives these tests a cluster wherever it can; a run by hand may have none.
      if (std::getenv("TAMBERLO_TEST_POSTGRESQL_REQUIRED")) FAIL() << "PostgreSQL is needed: " << postgres.error();
      // Like FAIL, this returns from SetUp, with no server and an empty schema_. TearDown still
      // runs, which is why it tests schema_.
      GTEST_SKIP() << "SKIPPED: no PostgreSQL server to test against (" << postgres.error() << ")";
    }
    schema_ = "test_" + randomToken().substr(0, 16);
    postgres.run("CREATE SCHEMA " + schema_);
    // The %3D is an equals sign encoded for the URI, so each connection opened with this string
    // starts in the test's schema.
    options.database = "postgresql://?options=-csearch_path%3D" + schema_;
  }
  restart();
}

void Wire::TearDown() {
  // The server goes first, so that it is not using the tables while they are dropped.
  server.reset();
  if (!schema_.empty()) Postgres().run("DROP SCHEMA " + schema_ + " CASCADE");
}

void Wire::restart() {
  server.reset();
  server.emplace(options);
}

std::string Wire::stored() {
  if (!onPostgresql()) {
    server.reset();
    std::ifstream file(options.dataFolder / "backend.db");
    return {std::istreambuf_iterator<char>(file), {}};
  }
  // concat_ws skips nulls, so one missing column does not blank the whole account. The server
  // keeps running here.
  return Postgres().run("SELECT concat_ws(' ', username, passwordHash, fields) FROM " + schema_ +
                        ".account UNION ALL SELECT tokenDigest FROM " + schema_ + ".session");
}

Answer Wire::send(const std::string& method, const std::string& path, const std::string& body, Texts headers,
                  const Server* to) {
  httplib::Client client((to ? *to : *server).address());
  // Paths arrive already encoded; a second pass would turn %26 into %2526.
  client.set_url_encode(false);
  const auto result = client.send(
      httplib::Request{.method = method, .path = path, .headers = {headers.begin(), headers.end()}, .body = body});
  if (!result) throw std::runtime_error("no answer to " + method + " " + path);
  // A body that is not JSON gives a discarded value here, not an exception.
  return {result->status, result->body, Json::parse(result->body, nullptr, false), result->get_header_value("Date")};
}

Answer Wire::rest(const std::string& method, const std::string& path, const std::string& body, Texts headers,
                  const Server* to) {
  // insert leaves existing keys alone, so a caller's header wins, as the form Content-Type of
  // query does.
  headers.insert({{"X-Parse-Application-Id", options.appId},
                  {"X-Parse-REST-API-Key", options.restKey},
                  {"Content-Type", "application/json"}});
  return send(method, "/1/" + path, body, headers, to);
}

Player Wire::signUp(const std::string& name, Json fields) {
  fields.update({{"username", name}, {"password", passwordOf(name)}});
  const Answer answer = rest("POST", "users", fields.dump());
  EXPECT_EQ(answer.status, 201);
  return {answer.json.at("username"), answer.json.at("objectId"), answer.json.at("sessionToken")};
}

Json Wire::recordOf(const Player& player) {
  Json record =
      rest("GET", "login?" + encoded({{"username", player.name}, {"password", passwordOf(player.name)}}), "").json;
  // erase returns how many members it removed, so this also checks that the sign-in gave a token.
  EXPECT_EQ(record.erase("sessionToken"), 1) << record;
  return record;
}

Answer Wire::update(const Player& player, const Json& changes, const std::string& requestId, const Server* to) {
  return rest("PUT", "users/" + player.id, changes.dump(),
              {{"X-Parse-Session-Token", player.session}, {"X-Request-Id", requestId}}, to);
}

Answer Wire::call(const Player& player, const std::string& function, const Json& parameters) {
  return rest("POST", "functions/" + function, parameters.dump(), {{"X-Parse-Session-Token", player.session}});
}

Answer Wire::query(const std::string& className, const Texts& form) {
  return rest("POST", "classes/" + className, encoded(form),
              {{"X-HTTP-Method-Override", "GET"}, {"Content-Type", kForm}});
}

Identity Wire::identity(const std::string& name) {
  const Json session = graph({}, "session", {{"secret", std::string(32, 's') + name}, {"name", name}}).json;
  return {session.at("id"), session.at("access_token")};
}

Answer Wire::graph(const Identity& identity, const std::string& path, const Texts& form) {
  return send(form.empty() ? "GET" : "POST", "/social/" + path, encoded(form),
              {{"Authorization", "Bearer " + identity.token}, {"Content-Type", kForm}});
}

Json column(const Json& list, const std::string& pointer) {
  Json values = Json::array();
  // A missing member becomes null, which keeps the positions: [{"a": 1}, {}] with "/a" gives [1,
  // null].
  for (const Json& entry : list) values.push_back(entry.value(Json::json_pointer(pointer), Json()));
  return values;
}

Json increment(double amount) {
  return {{"__op", "Increment"}, {"amount", amount}};
}

Json addUnique(Json objects) {
  return {{"__op", "AddUnique"}, {"objects", std::move(objects)}};
}

Json sushiPointer(const std::string& objectId) {
  return {{"__type", "Pointer"}, {"className", "Sushi"}, {"objectId", objectId}};
}

}  // namespace backend::test
