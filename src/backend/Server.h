#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace backend {

/// Seconds since 1970 by this machine's clock.
std::int64_t systemTime();

struct ServerOptions {
  std::string host = "127.0.0.1";
  int port = 0;  ///< 0 takes any free port.

  /// What a client may hold of the server. A connection beyond the caps is refused at once with a 503.
  int connections = 4096;
  int connectionsPerAddress = 64;
  /// A connection that sends nothing for this long between requests is closed.
  std::chrono::milliseconds idleTimeout{5'000};
  /// A request must arrive whole, and its answer be taken, within this time of its first byte.
  std::chrono::milliseconds requestDeadline{10'000};

  /// Holds the server's files, "backend.db" and its lock, for the server's owner alone. One server at a time may use
  /// it. Without a folder everything is kept in memory.
  std::filesystem::path dataFolder;
  /// A PostgreSQL database that several servers may share, as an address "postgresql://...". Without one, the data
  /// folder keeps the database.
  std::string database;
  std::filesystem::path contentFolder = "assets/content";
  std::filesystem::path pictureFolder = "assets/images/chefs";
  std::string edition = "world";

  /// The keys that every client must show.
  std::string appId = "TamberloDevelopmentApplicationId00000000";
  std::string restKey = "TamberloDevelopmentRestKey00000000000000";

  /// A password hash takes 2^passwordCost rounds of scrypt. Tests ask for `kLowestPasswordCost`.
  int passwordCost = 14;

  /// Called on the thread that is about to hash or check a password, outside the server's lock: tests hold a sign-in
  /// there, and count what each sign-in costs.
  std::function<void()> hashing;

  /// Called on the server's threads.
  std::function<std::int64_t()> now = systemTime;

  /// Makes ids and the choice of helpers repeatable. Tokens and salts never depend on it.
  std::optional<std::uint64_t> seed;

  /// Hears the SQL of each statement that a request runs, such as to check how the database finds its rows.
  std::function<void(const std::string& sql)> onStatement;
};

inline constexpr int kLowestPasswordCost = 1;

/// The server's file of accounts cannot be opened. It is left as it is.
class AccountsError : public std::runtime_error {
public:
  AccountsError(std::filesystem::path file, std::string_view reason);

  const std::filesystem::path& file() const { return file_; }

private:
  std::filesystem::path file_;
};

/// The game's backend and its social network, answering on threads of their own for as long as this object lives.
class Server {
public:
  /// Throws a `std::runtime_error` that names the content, file or port which it cannot use.
  explicit Server(ServerOptions options);
  ~Server();

  int port() const;

  /// Transactions that collided with another server's on a shared database and ran again, since the start.
  std::uint64_t collisions() const;

  /// Such as "http://127.0.0.1:8080". The REST interface lies under "/1/", the social network under "/social/".
  std::string address() const;

private:
  struct Implementation;
  std::unique_ptr<Implementation> implementation_;
};

}  // namespace backend
