#include "load/Mix.h"

#include <fmt/format.h>

#include <random>

#include "load/Calls.h"
#include "wire/Account.h"
#include "wire/Paths.h"
#include "wire/Play.h"
#include "wire/Social.h"

namespace load {
namespace {

using fields::wireName;
using wire::accountMember;
using namespace wire::path;

const Json kBuiltInHelpers = {"rice_ebiten_seaweed", "rice_seaweed_crabpaste", "seaweed_rice_smallsalmonegg",
                              "rice_aoyagi", "rice_baigai"};
constexpr std::uint64_t kStartingOneIn = 10;

std::string bearer(const Player& player) {
  return "Authorization: Bearer " + player.token + "\r\n";
}

std::string session(const Player& player) {
  return "X-Parse-Session-Token: " + player.session + "\r\n";
}

/// One player's game, on a connection of its own.
class Client {
public:
  Client(Player player, const std::vector<Player>& everyone, int port, in_addr from, const Playtime& time,
         std::uint64_t seed)
      : player_(std::move(player)),
        everyone_(everyone),
        link_(port, from),
        time_(time),
        random_(seed),
        starts_(seed % kStartingOneIn == 0) {}

  void play();

private:
  void startGame();
  /// The day's calls; each day sends or reads the friends' requests in turn.
  void playDay(int day);
  void pause() {
    const auto [shortest, longest] = time_.pauses;
    time_.stop.waitFor(
        std::chrono::milliseconds(std::uniform_int_distribution(shortest.count(), longest.count())(random_)));
  }
  const Player& other() {
    return everyone_[std::uniform_int_distribution<std::size_t>(0, everyone_.size() - 1)(random_)];
  }
  /// Another player than this one, as the server takes requests only for others. None if this one plays alone.
  const Player* someoneElse() {
    if (everyone_.size() < 2) return nullptr;
    const Player& drawn = everyone_[std::uniform_int_distribution<std::size_t>(0, everyone_.size() - 2)(random_)];
    return drawn.identity == player_.identity ? &everyone_.back() : &drawn;
  }
  Json call(const char* kind, const std::string& method, const std::string& target, const std::string& body,
            const std::string& headers) {
    return timed(&time_.latencies, kind, link_, method, target, body, headers);
  }
  void handInScores(int day, const Json& friends);
  void tendRequests(int day);

  Player player_;
  const std::vector<Player>& everyone_;
  Link link_;
  const Playtime& time_;
  std::mt19937_64 random_;
  bool starts_;
};

void Client::play() {
  // Most are in the middle of their game; one in ten starts it, over the first third of the run, and signs in.
  const auto since = std::chrono::duration_cast<Clock::duration>((time_.end - time_.start) *
                                                                 std::uniform_real_distribution(0.0, 1.0 / 3)(random_));
  if (time_.stop.waitUntil(time_.start + since)) return;
  if (starts_) startGame();
  for (int day = 0; !time_.over(); ++day) playDay(day);
}

void Client::startGame() {
  const Json record = call("signin", "GET",
                           fmt::format("{}?{}={}&{}={}", fromRoot(kLogin), accountMember("username"), player_.name,
                                       wire::kPassword, escaped(player_.password)),
                           "", kKeys);
  player_.session = record.value(accountMember("sessionToken"), player_.session);
  pause();
  call("gamedata", "POST", fromRoot(kFunctions, wire::function::kLevelData), R"({"dummy":1,"isForced":false})",
       kKeys + kJson + session(player_));
}

void Client::playDay(int day) {
  pause();
  Json friends = kBuiltInHelpers;
  for (int count = 0; count < 10; ++count) friends.push_back(other().identity);
  call("helpers", "POST", fromRoot(kFunctions, wire::function::kGetHelpers),
       Json({{wireName(&wire::HelperWish::ignoreList), Json::array()},
             {wireName(&wire::HelperWish::facebookList), friends},
             {wireName(&wire::HelperWish::minXp), 0},
             {wireName(&wire::HelperWish::maxXp), 1'512'000}})
           .dump(),
       kKeys + kJson + session(player_));
  pause();
  using wire::change::increment;
  const Json changes = {{accountMember("coin"), increment(Json(120))}, {accountMember("userXp"), increment(Json(800))}};
  call("push", "PUT", fromRoot(kUsers, player_.id), changes.dump(),
       kKeys + kJson + session(player_) + fmt::format("X-Request-Id: {}-{}\r\n", player_.name, day));
  pause();
  handInScores(day, friends);
  pause();
  tendRequests(day);
}

/// The day's result, and the friends' leaderboard that it enters.
void Client::handInScores(int day, const Json& friends) {
  const Json result = {{wireName(&wire::StageResult::regionId), fmt::format("region_1_{}", day % 10 + 1)},
                       {wireName(&wire::StageResult::newXp), 800 + day},
                       {wireName(&wire::StageResult::beatBoss), true}};
  call("scores", "POST", fromRoot(kFunctions, wire::function::kSubmitHighScore),
       Json({{wire::kStageResults, {result}}}).dump(), kKeys + kJson + session(player_));
  using namespace wire::query;
  const Json where = {
      {kOr, {{{accountMember("facebookId"), {{kIn, friends}}}}, {{accountMember("objectId"), player_.id}}}}};
  const Json users = {{wireName(&wire::Pointer::className), wire::kUserClass}, {kWhere, where}};
  const std::string_view user = wireName(&wire::HighScore<Json>::user);
  const Json condition = {{user, {{kInQuery, users}}}};
  call("leaderboard", "POST", fromRoot(kClasses, wire::className::kHighScore),
       fmt::format("{}={}&{}={}", kWhere, escaped(condition.dump()), kInclude, user),
       kKeys + kForm + "X-HTTP-Method-Override: GET\r\n");
}

void Client::tendRequests(int day) {
  const Player* recipient = day % 2 == 0 ? someoneElse() : nullptr;
  if (recipient) {
    call("requests", "POST", "/social/me/apprequests",
         fmt::format("{}={}&{}=requestStamina&{}=Help", wireName(&wire::RequestForm::to), recipient->identity,
                     wireName(&wire::RequestForm::data), wireName(&wire::RequestForm::message)),
         kForm + bearer(player_));
  } else {
    call("requests", "GET", "/social/me/apprequests", "", bearer(player_));
  }
}

}  // namespace

void play(const Player& player, const std::vector<Player>& everyone, int port, in_addr from, const Playtime& time,
          std::uint64_t seed) {
  Client(player, everyone, port, from, time, seed).play();
}

}  // namespace load
