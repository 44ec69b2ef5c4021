#pragma once

#include <gmock/gmock.h>

#include <atomic>
#include <map>
#include <nlohmann/json.hpp>

#include "backend/Server.h"
#include "support/TempFolder.h"

namespace backend::test {

using Json = nlohmann::json;
using Texts = std::map<std::string, std::string>;

struct Answer {
  /// The status and the error code together.
  std::pair<int, int> refusal() const { return {status, json.value("code", 0)}; }

  int status = 0;
  std::string body;
  Json json;
  std::string date;
};

struct Player {
  std::string name;
  std::string id;
  std::string session;
};

struct Identity {
  /// The fields that link it, or sign in with it.
  Json authData() const;

  std::string id;
  std::string token;
};

/// A real server with the game's own content, and a client that speaks plain HTTP to it.
class Wire : public testing::Test {
protected:
  static constexpr std::int64_t kStart = 1394183102;  // 7 March 2014, 09:05:02 UTC

  Wire();

  /// On PostgreSQL, each test has a schema of its own, which goes with the test.
  void SetUp() override;
  void TearDown() override;

  /// Whether this run keeps the server's data in PostgreSQL rather than SQLite.
  static bool onPostgresql();

  /// Starts the server anew with `options`.
  void restart();

  /// All the texts that the database keeps on the players, as they lie in it.
  std::string stored();

  /// To `server`, or to the one given.
  Answer send(const std::string& method, const std::string& path, const std::string& body, Texts headers,
              const Server* to = nullptr);
  Answer rest(const std::string& method, const std::string& path, const std::string& body, Texts headers = {},
              const Server* to = nullptr);

  Player signUp(const std::string& name, Json fields = Json::object());
  Json recordOf(const Player& player);
  Answer update(const Player& player, const Json& changes, const std::string& requestId = "",
                const Server* to = nullptr);
  Answer call(const Player& player, const std::string& function, const Json& parameters);
  Answer query(const std::string& className, const Texts& form);

  Identity identity(const std::string& name);
  /// A GET without a form, a POST with one.
  Answer graph(const Identity& identity, const std::string& path, const Texts& form = {});

  TempFolder temporary;
  const std::filesystem::path folder = temporary.path();
  std::atomic<std::int64_t> now = kStart;
  ServerOptions options;
  std::optional<Server> server;

private:
  std::string schema_;
};

/// One member of every entry of a list.
Json column(const Json& list, const std::string& pointer);

Json increment(double amount);
Json addUnique(Json objects);
Json sushiPointer(const std::string& objectId);

}  // namespace backend::test
