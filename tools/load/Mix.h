#pragma once

#include <netinet/in.h>

#include <cstdint>
#include <string>
#include <vector>

#include "load/Accounts.h"
#include "load/Figures.h"
#include "load/Stop.h"

namespace load {

/// The kinds of call that players make, under which their latencies are counted.
inline const std::vector<std::string> kCallKinds = {"signin", "gamedata",    "helpers", "push",
                                                    "scores", "leaderboard", "requests"};

/// The stretch of time that the players play in, where their calls are counted, and what ends it early.
struct Playtime {
  Clock::time_point start, end;
  Latencies& latencies;
  std::pair<std::chrono::milliseconds, std::chrono::milliseconds> pauses;
  const Stop& stop;

  bool over() const { return stop.ordered() || Clock::now() >= end; }
};

/// Plays as the game does: a sign-in and the game data when the game starts, then day after day the helpers, the
/// journal, the scores and the leaderboard, and the requests of friends, with a pause between calls, until the end or
/// the stop.
void play(const Player& player, const std::vector<Player>& everyone, int port, in_addr from, const Playtime& time,
          std::uint64_t seed);

}  // namespace load
