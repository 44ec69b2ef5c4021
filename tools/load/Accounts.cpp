#include "load/Accounts.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "load/Calls.h"

namespace load {
namespace {

void makeIdentity(Player& player, Link& link, int number) {
  const Json made = timed(nullptr, "", link, "POST", "/social/session",
                          fmt::format("secret=load-secret-{:032}&name=Chef%20{}", number, number), kForm);
  player.identity = made.value("id", "");
  player.token = made.value("access_token", "");
}

}  // namespace

Player makePlayer(Link& link, int number) {
  Player player{.name = fmt::format("load{:07}", number), .password = fmt::format("password-{}", number)};
  const Json made =
      timed(nullptr, "", link, "POST", "/1/users",
            Json({{"username", player.name}, {"password", player.password}, {"coin", 1000}}).dump(), kKeys + kJson);
  player.id = made.value("objectId", "");
  player.session = made.value("sessionToken", "");
  makeIdentity(player, link, number);
  return player;
}

bool makeLinkedAccount(Link& link, int number) {
  Player player;
  makeIdentity(player, link, number);
  const Json authData = {
      {"facebook", {{"id", player.identity}, {"access_token", player.token}, {"expiration_date", "2099"}}}};
  const Json made = timed(nullptr, "", link, "POST", "/1/users",
                          Json({{"authData", authData}, {"userXp", number % 100'000}}).dump(), kKeys + kJson);
  return made.contains("objectId");
}

Accounts makeAccounts(const std::vector<int>& ports, int total, int players) {
  Accounts accounts{.players = std::vector<Player>(players)};
  // The players lie evenly among the linked accounts, so that the tables look alike from the first account made to
  // the last, and what the database counts of them while they are made holds for all of them.
  const int step = std::max(total / std::max(players, 1), 1);
  std::atomic<int> next = 0;
  std::atomic<int> made = 0;
  std::vector<std::jthread> makers;
  for (int maker = 0; maker < kMakers; ++maker) {
    makers.emplace_back([&, maker] {
      Link link(ports[maker % ports.size()], loopbackAddress(maker));
      for (int number = next++; number < total; number = next++) {
        if (number % step == 0 && number / step < players) {
          Player& player = accounts.players[number / step];
          player = makePlayer(link, number);
          if (!player.id.empty()) ++made;
        } else if (makeLinkedAccount(link, number)) {
          ++made;
        }
      }
    });
  }
  makers.clear();
  accounts.made = made;
  return accounts;
}

}  // namespace load
