#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <ostream>

#include "game/online/Answers.h"
#include "soak/Kinds.h"
#include "soak/Mutator.h"
#include "soak/Visitor.h"
#include "wire/Account.h"

namespace soak {
namespace {

using Json = nlohmann::json;

constexpr int kRequests = 10'000, kShortRequests = 600;
/// Few enough that the attacker's own sign-ins do not push out the session in use.
constexpr int kRequestsPerRound = 25;
constexpr std::size_t kBytesShown = 1500;

/// A signed-in attacker who knows all that is public of a victim, and sends the game's requests with mutations.
class MutatedRequests {
public:
  explicit MutatedRequests(std::uint64_t seed)
      : random_(seed), server_({.passwordCost = backend::kLowestPasswordCost, .seed = seed}) {
    victim_.friendIds = {attacker_.facebookId};
    attacker_.friendIds = {victim_.facebookId};
  }

  void run(int requests, std::ostream& report) {
    const Json before = victim_.signInAndReadAll();
    for (int sent = 0; sent < requests; sent += kRequestsPerRound) {
      attacker_.signInAndReadAll();
      const auto sound = attacker_.requestsAbout(victim_);
      for (int count = 0; count < kRequestsPerRound; ++count) attack(random_.pick(sound));

      const Json now = victim_.signInAndReadAll();
      require(now == before, "The victim's account has changed: " + Json::diff(before, now).dump());
      requireReadable(victim_.helpersRequest(), game::decodeHelpers);
      requireReadable(victim_.scoresRequest(attacker_), game::decodeHighScores);
    }
    report << requests << " requests: " << accepted_ << " accepted, " << refused_ << " refused, the rest hung up";
  }

private:
  void attack(RawRequest request) {
    if (random_.between(1, 10) == 1) return hangUpOn(request.bytes());
    if (random_.between(1, 10) == 1) request.headers.emplace_back("X-Parse-Session-Token", nearlyTheVictimsToken());
    for (int times = random_.between(1, 2); times > 0; --times) mutator_.mutate(request);

    const RawAnswer answer = sendRaw(server_.port(), request.bytes());
    const Json body = Json::parse(answer.body, nullptr, /*allow_exceptions=*/false);
    const bool isAccepted = answer.status == 200 || answer.status == 201;
    const bool isRefused = answer.status / 100 == 4 && body.contains(fields::wireName(&wire::Failure::code)) &&
                           body.contains(fields::wireName(&wire::Failure::error));
    ++(isAccepted ? accepted_ : refused_);
    require((isAccepted || isRefused) && !tellsASecret(answer.body),
            fmt::format("{}\nwas answered with {}: {}", request.bytes().substr(0, kBytesShown), answer.status,
                        answer.body.substr(0, kBytesShown)));
  }

  /// What is not even HTTP is owed no answer.
  void hangUpOn(std::string bytes) {
    mutator_.mutateBytes(bytes);
    sendRaw(server_.port(), bytes, Client::hangsUp);
  }

  std::string nearlyTheVictimsToken() const { return victim_.sessionToken.substr(0, victim_.sessionToken.size() - 1); }

  bool tellsASecret(const std::string& body) const {
    return std::ranges::any_of(std::array{victim_.secret(), victim_.sessionToken, victim_.accessToken},
                               [&](const std::string& secret) { return body.find(secret) != std::string::npos; });
  }

  /// Whatever the attacker has stored in the own account must not spoil the lists that other players are sent.
  void requireReadable(const RawRequest& request, auto decode) const {
    const std::string answer = victim_.ask(request).dump();
    require(decode(answer).has_value(), "The game can no longer read " + request.target + ": " + answer);
  }

  engine::Random random_;
  backend::Server server_;
  Visitor victim_{server_, "victim"};
  Visitor attacker_{server_, "attacker"};
  Mutator mutator_{random_, {victim_.name, victim_.objectId, victim_.facebookId}};
  int accepted_ = 0;
  int refused_ = 0;
};

}  // namespace

void soakMutatedRequests(const Run& run) {
  MutatedRequests(run.seed).run(run.isShort ? kShortRequests : kRequests, run.report);
}

}  // namespace soak
