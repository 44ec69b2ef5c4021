#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace load {

inline constexpr const char* kUsage = R"(Usage: tamberlo-load [OPTION]...
Makes accounts on fresh servers, then lets players use them at once while idle and slow connections stay open.

  --database ADDRESS  the servers' database (default: SQLite in a data folder of each)
  --servers N         server processes, which players are spread over (default 1)
  --accounts N        accounts made first (default 100000)
  --clients N         players at once (default 1000)
  --seconds N         how long they play (default 60)
  --idle N            connections that send nothing (default 500)
  --slow N            connections that send a header line every 2 s (default 100)
  --pause MS          the longest pause between a player's calls, the shortest a third of it (default 1500);
                      0 lets the players call as fast as they are answered, to find what the servers can serve
  --pin N             gives each server N cores of its own, the machine's last ones, and keeps this tool off them
                      (default 0: the servers share every core with the tool and whatever else runs)
)";

/// What the command line asks for.
struct Settings {
  std::string database;  ///< Empty for SQLite in a data folder of each server.
  int servers = 1;
  int accounts = 100'000;
  int clients = 1000;
  int seconds = 60;
  int idle = 500;
  int slow = 100;
  int pin = 0;  ///< Cores of each server's own; none when 0.
  /// How long a player waits between two calls, at the least and at the most.
  std::pair<std::chrono::milliseconds, std::chrono::milliseconds> pauses{500, 1500};
};

/// The settings of `--name value` pairs. Throws std::invalid_argument, with a message for the user, on what it cannot
/// take.
Settings settingsFrom(const std::vector<std::string>& arguments);

}  // namespace load
