/*
 * Fills the servers with accounts before a load run, from many threads at once. Each maker holds
 * its own link and draws account numbers from a shared counter, so no number is made twice. A
 * number decides the account's credentials and whether it becomes a full player or a linked
 * account. Requests go through timed() without latencies, so they stay out of the figures, and a
 * failed one shows as an empty id.
 */
#include "load/Accounts.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "load/Calls.h"
#include "wire/Account.h"
#include "wire/Paths.h"
#include "wire/Social.h"

namespace load {
namespace {

using fields::wireName;
using wire::accountMember;

void makeIdentity(Player& player, Link& link, int number) {
  const Json made = timed(nullptr, "", link, "POST", "/social/session",
                          fmt::format("{}=load-secret-{:032}&{}=Chef%20{}", wireName(&wire::SignIn::secret), number,
                                      wireName(&wire::SignIn::name), number),
                          kForm);
  player.identity = made.value(wireName(&wire::Session::id), "");
  player.token = made.value(wireName(&wire::Session::accessToken), "");
}

}  // namespace

Player makePlayer(Link& link, int number) {
  // Number 42 gives the name "load0000042".
  Player player{.name = fmt::format("load{:07}", number), .password = fmt::format("password-{}", number)};
  const Json made = timed(
      nullptr, "", link, "POST", wire::path::fromRoot(wire::path::kUsers),
      Json(
          {{accountMember("username"), player.name}, {wire::kPassword, player.password}, {accountMember("coin"), 1000}})
          .dump(),
      kKeys + kJson);
  player.id = made.value(accountMember("objectId"), "");
  player.session = made.value(accountMember("sessionToken"), "");
  makeIdentity(player, link, number);
  return player;
}

bool makeLinkedAccount(Link& link, int number) {
  Player player;
  makeIdentity(player, link, number);
  // The account is created from the identity made just before, so the two requests must keep this
  // order.
  const Json claim = {{wireName(&wire::IdentityClaim::id), player.identity},
                      {wireName(&wire::IdentityClaim::accessToken), player.token},
                      {wireName(&wire::IdentityClaim::expirationDate), "2099"}};
  const Json body = {{wire::kAuthData, {{wire::kAuthNetwork, claim}}}, {accountMember("userXp"), number % 100'000}};
  const Json made =
      timed(nullptr, "", link, "POST", wire::path::fromRoot(wire::path::kUsers), body.dump(), kKeys + kJson);
  return made.contains(accountMember("objectId"));
}

Accounts makeAccounts(const std::vector<int>& ports, int total, int players, const Stop& stop) {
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
      for (int number = next++; number < total && !stop.ordered(); number = next++) {
        // The second test drops the surplus of an uneven division: 1005 accounts with 100 players
        // give a step of 10, and number 1000 would need slot 100.
        if (number % step == 0 && number / step < players) {
          Player& player = accounts.players[number / step];
          // Needs no lock: each slot belongs to one number, and the vector is never resized.
          player = makePlayer(link, number);
          if (!player.id.empty()) ++made;
        } else if (makeLinkedAccount(link, number)) {
          ++made;
        }
      }
    });
  }
  // Joins the threads, so that the count is final when it is read.
  makers.clear();
  accounts.made = made;
  return accounts;
}

}  // namespace load
