#pragma once

#include <string>
#include <vector>

#include "load/Http.h"
#include "load/Stop.h"

namespace load {

/// Clients that make the accounts at once, each from an address of its own.
inline constexpr int kMakers = 64;

/// A player who plays: one with a password, as the game makes them, and an identity for the social network.
struct Player {
  std::string name, password, id, session;
  std::string identity, token;
};

/// The player, whose id is empty if the server did not make the account.
Player makePlayer(Link& link, int number);

/// An account that signs in with its identity alone, as one that the player linked. False if the server did not make
/// it.
bool makeLinkedAccount(Link& link, int number);

struct Accounts {
  std::vector<Player> players;
  int made = 0;  ///< Those that the servers made.
};

/// `total` accounts, spread over the servers on `ports`, or fewer once the stop is ordered; `players` of them, evenly
/// spread among the others, are players.
Accounts makeAccounts(const std::vector<int>& ports, int total, int players, const Stop& stop);

}  // namespace load
