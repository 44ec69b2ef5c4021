// Puts a server under the load of many players at once, on this machine's loopback network, and prints what it
// measured as `name value` lines.
#include <fmt/format.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <iostream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "load/Http.h"
#include "load/Servers.h"

namespace load {
namespace {

using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr const char* kUsage = R"(Usage: tamberlo-load [OPTION]...
Makes accounts on fresh servers, then lets players use them at once while idle and slow connections stay open.

  --database ADDRESS  the servers' database (default: SQLite in a data folder of each)
  --servers N         server processes, which players are spread over (default 1)
  --accounts N        accounts made first (default 100000)
  --clients N         players at once (default 1000)
  --seconds N         how long they play (default 60)
  --idle N            connections that send nothing (default 500)
  --slow N            connections that send a header line every 2 s (default 100)
)";

// The keys that the servers are started with.
const std::string kKeys =
    "X-Parse-Application-Id: TamberloDevelopmentApplicationId00000000\r\n"
    "X-Parse-REST-API-Key: TamberloDevelopmentRestKey00000000000000\r\n";
const std::string kJson = "Content-Type: application/json\r\n";
const std::string kForm = "Content-Type: application/x-www-form-urlencoded\r\n";
const Json kBuiltInHelpers = {"rice_ebiten_seaweed", "rice_seaweed_crabpaste", "seaweed_rice_smallsalmonegg",
                              "rice_aoyagi", "rice_baigai"};

// Fewer than the server allows from one address.
constexpr int kSocketsPerAddress = 16;
constexpr int kMakers = 64;
constexpr std::uint64_t kStartingOneIn = 10;

struct Settings {
  std::string database;
  int servers = 1;
  int accounts = 100'000;
  int clients = 1000;
  int seconds = 60;
  int idle = 500;
  int slow = 100;
};

struct Player {
  std::string name, password, id, session;
  std::string identity, token;
};

/// Latencies by the kind of call, in milliseconds.
class Latencies {
public:
  void add(const std::string& kind, double milliseconds, bool failed) {
    const std::scoped_lock lock(mutex_);
    samples_[kind].push_back(milliseconds);
    if (failed) ++failures_;
  }

  void report(double seconds) {
    std::size_t total = 0;
    for (auto& sample : samples_) {
      const auto& kind = sample.first;
      auto& values = sample.second;
      std::ranges::sort(values);
      const auto at = [&](double share) { return values[static_cast<std::size_t>(share * (values.size() - 1))]; };
      fmt::print("load_{}_ms_p50 {:.2f}\nload_{}_ms_p99 {:.2f}\n", kind, at(0.5), kind, at(0.99));
      if (kind != "plain") total += values.size();
    }
    fmt::print("load_requests_per_s {:.0f}\nload_failed_requests {}\n", total / seconds, failures_);
  }

private:
  std::mutex mutex_;
  std::map<std::string, std::vector<double>> samples_;
  int failures_ = 0;
};

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// One request, timed and counted under its kind.
Json timed(Latencies* latencies, const char* kind, Link& link, const std::string& method, const std::string& target,
           const std::string& body, const std::string& headers) {
  const auto start = Clock::now();
  const Answer answer = link.send(method, target, body, headers);
  const bool failed = answer.status != 200 && answer.status != 201;
  if (latencies) latencies->add(kind, millisecondsSince(start), failed);
  const Json parsed = failed ? Json() : Json::parse(answer.body, nullptr, false);
  return parsed.is_object() ? parsed : Json::object();
}

std::string bearer(const Player& player) {
  return "Authorization: Bearer " + player.token + "\r\n";
}

std::string session(const Player& player) {
  return "X-Parse-Session-Token: " + player.session + "\r\n";
}

void makeIdentity(Player& player, Link& link, int number) {
  const Json made = timed(nullptr, "", link, "POST", "/social/session",
                          fmt::format("secret=load-secret-{:032}&name=Chef%20{}", number, number), kForm);
  player.identity = made.value("id", "");
  player.token = made.value("access_token", "");
}

/// A player who plays: one with a password, as the game makes them, and an identity for the social network.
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

/// An account that signs in with its identity alone, as one that the player linked.
void makeLinkedAccount(Link& link, int number) {
  Player player;
  makeIdentity(player, link, number);
  const Json authData = {
      {"facebook", {{"id", player.identity}, {"access_token", player.token}, {"expiration_date", "2099"}}}};
  timed(nullptr, "", link, "POST", "/1/users", Json({{"authData", authData}, {"userXp", number % 100'000}}).dump(),
        kKeys + kJson);
}

/// Plays as the game does: a sign-in and the game data when the game starts, then day after day the helpers, the
/// journal, the scores and the leaderboard, and the requests of friends, with a pause between calls.
void play(Player player, const std::vector<Player>& everyone, int port, in_addr from, Clock::time_point start,
          Clock::time_point end, Latencies& latencies, std::uint64_t seed) {
  std::mt19937_64 random(seed);
  Link link(port, from);
  const auto pause = [&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(500, 1500)(random)));
  };
  const auto other = [&] {
    return everyone[std::uniform_int_distribution<std::size_t>(0, everyone.size() - 1)(random)];
  };
  // Most are in the middle of their game; one in ten starts it, over the first third of the run, and signs in.
  std::this_thread::sleep_until(start + (end - start) * std::uniform_real_distribution(0.0, 1.0 / 3)(random));
  if (seed % kStartingOneIn == 0) {
    const Json record = timed(&latencies, "signin", link, "GET",
                              "/1/login?username=" + player.name + "&password=" + escaped(player.password), "", kKeys);
    player.session = record.value("sessionToken", player.session);
    pause();
    timed(&latencies, "gamedata", link, "POST", "/1/functions/levelData", R"({"dummy":1,"isForced":false})",
          kKeys + kJson + session(player));
  }
  for (int day = 0; Clock::now() < end; ++day) {
    pause();
    Json friends = kBuiltInHelpers;
    for (int count = 0; count < 10; ++count) friends.push_back(other().identity);
    timed(&latencies, "helpers", link, "POST", "/1/functions/getHelpers",
          Json({{"ignoreList", Json::array()}, {"facebookList", friends}, {"minXp", 0}, {"maxXp", 1'512'000}}).dump(),
          kKeys + kJson + session(player));
    pause();
    const Json changes = {{"coin", {{"__op", "Increment"}, {"amount", 120}}},
                          {"userXp", {{"__op", "Increment"}, {"amount", 800}}}};
    timed(&latencies, "push", link, "PUT", "/1/users/" + player.id, changes.dump(),
          kKeys + kJson + session(player) + fmt::format("X-Request-Id: {}-{}\r\n", player.name, day));
    pause();
    const Json result = {
        {"regionId", fmt::format("region_1_{}", day % 10 + 1)}, {"newXp", 800 + day}, {"beatBoss", true}};
    timed(&latencies, "scores", link, "POST", "/1/functions/submitHighScore", Json({{"stageResults", {result}}}).dump(),
          kKeys + kJson + session(player));
    const Json where = {{"$or", {{{"facebookId", {{"$in", friends}}}}, {{"objectId", player.id}}}}};
    const Json condition = {{"user", {{"$inQuery", {{"className", "_User"}, {"where", where}}}}}};
    timed(&latencies, "leaderboard", link, "POST", "/1/classes/HighScore",
          "where=" + escaped(condition.dump()) + "&include=user", kKeys + kForm + "X-HTTP-Method-Override: GET\r\n");
    pause();
    if (day % 2 == 0) {
      timed(&latencies, "requests", link, "POST", "/social/me/apprequests",
            "to=" + other().identity + "&data=requestStamina&message=Help", kForm + bearer(player));
    } else {
      timed(&latencies, "requests", link, "GET", "/social/me/apprequests", "", bearer(player));
    }
  }
}

/// Connections that send nothing, or a header line every 2 s; each one that the server closes is opened again.
void makeNoise(int idle, int slow, int port, int firstGroup, Clock::time_point end, std::atomic<int>& cut) {
  struct Noise {
    int socket = -1;
    bool slow = false;
  };
  std::vector<Noise> all(idle + slow);
  for (std::size_t index = 0; index < all.size(); ++index) all[index].slow = index >= std::size_t(idle);
  const auto open = [&](std::size_t index) {
    Noise& noise = all[index];
    noise.socket = connectFrom(loopbackAddress(firstGroup + static_cast<int>(index / kSocketsPerAddress)), port);
    if (noise.slow && noise.socket >= 0) ::send(noise.socket, "GET /1/login HTTP/1.1\r\n", 23, MSG_NOSIGNAL);
  };
  for (std::size_t index = 0; index < all.size(); ++index) open(index);
  for (auto lastLine = Clock::now(); Clock::now() < end;) {
    std::vector<pollfd> waits;
    for (const Noise& noise : all) waits.push_back({.fd = noise.socket, .events = POLLIN});
    ::poll(waits.data(), waits.size(), 200);
    const bool lineDue = Clock::now() - lastLine > 2s;
    if (lineDue) lastLine = Clock::now();
    for (std::size_t index = 0; index < all.size(); ++index) {
      Noise& noise = all[index];
      bool closed = noise.socket < 0 || (waits[index].revents & (POLLIN | POLLHUP | POLLERR)) != 0;
      if (!closed && noise.slow && lineDue) closed = ::send(noise.socket, "X-Slow: 1\r\n", 11, MSG_NOSIGNAL) <= 0;
      if (closed) {
        if (noise.slow && noise.socket >= 0) ++cut;
        if (noise.socket >= 0) ::close(noise.socket);
        open(index);
      }
    }
  }
  for (const Noise& noise : all) ::close(noise.socket);
}

/// A plain request on a connection of its own, ten times a second.
void probe(int port, in_addr from, Clock::time_point end, Latencies& latencies) {
  while (Clock::now() < end) {
    Link link(port, from);
    timed(&latencies, "plain", link, "GET", "/1/classes/Announcement", "", kKeys + "Connection: close\r\n");
    std::this_thread::sleep_for(100ms);
  }
}

Settings settingsFrom(const std::vector<std::string>& arguments) {
  Settings settings;
  for (std::size_t at = 0; at + 1 < arguments.size(); at += 2) {
    const std::string& name = arguments[at];
    const std::string& value = arguments[at + 1];
    if (name == "--database") {
      settings.database = value;
      continue;
    }
    const std::map<std::string, int*> counts = {{"--servers", &settings.servers}, {"--accounts", &settings.accounts},
                                                {"--clients", &settings.clients}, {"--seconds", &settings.seconds},
                                                {"--idle", &settings.idle},       {"--slow", &settings.slow}};
    if (!counts.contains(name)) throw std::invalid_argument("unknown option " + name);
    *counts.at(name) = std::stoi(value);
  }
  if (arguments.size() % 2 != 0) throw std::invalid_argument(arguments.back() + " needs a value");
  if (settings.servers > 1 && settings.database.empty()) {
    throw std::invalid_argument("several servers need one --database to share");
  }
  settings.accounts = std::max(settings.accounts, settings.clients);
  return settings;
}

void run(const Settings& settings) {
  const auto folder = std::filesystem::temp_directory_path() / fmt::format("tamberlo-load-{}", ::getpid());
  const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tamberlo-backend";
  const Servers servers(program, settings.servers, settings.database, folder);
  const auto& ports = servers.ports();
  const auto portOf = [&](int number) { return ports[number % ports.size()]; };
  fmt::print("load_database {}\nload_servers {}\n", settings.database.empty() ? "sqlite" : "postgresql",
             settings.servers);
  std::cout << std::flush;

  // The accounts, made by many clients at once; the first ones play.
  const auto setupStart = Clock::now();
  std::vector<Player> players(settings.clients);
  std::atomic<int> next = 0;
  {
    std::vector<std::jthread> makers;
    for (int maker = 0; maker < kMakers; ++maker) {
      makers.emplace_back([&, maker] {
        Link link(portOf(maker), loopbackAddress(maker));
        for (int number = next++; number < settings.accounts; number = next++) {
          if (number < settings.clients) {
            players[number] = makePlayer(link, number);
          } else {
            makeLinkedAccount(link, number);
          }
        }
      });
    }
  }
  fmt::print("load_accounts {}\nload_accounts_made_s {:.0f}\nload_server_rss_made_mb {:.0f}\n", settings.accounts,
             millisecondsSince(setupStart) / 1000, servers.residentMb());
  std::cout << std::flush;

  Latencies latencies;
  std::atomic<int> cut = 0;
  const auto start = Clock::now();
  const auto end = start + std::chrono::seconds(settings.seconds);
  const int noiseGroups = (settings.idle + settings.slow) / kSocketsPerAddress + 1;
  {
    std::vector<std::jthread> threads;
    threads.emplace_back([&] { makeNoise(settings.idle, settings.slow, ports[0], kMakers, end, cut); });
    threads.emplace_back([&] { probe(ports[0], loopbackAddress(kMakers + noiseGroups), end, latencies); });
    for (int number = 0; number < settings.clients; ++number) {
      const in_addr from = loopbackAddress(kMakers + noiseGroups + 1 + number / kSocketsPerAddress);
      threads.emplace_back([&, number, from] {
        play(players[number], players, portOf(number), from, start, end, latencies, number + 1);
      });
    }
  }
  latencies.report(millisecondsSince(start) / 1000);
  fmt::print("load_slow_connections_cut {}\nload_server_rss_mb {:.0f}\nload_server_peak_rss_mb {:.0f}\n", cut.load(),
             servers.residentMb(), servers.peakResidentMb());
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace load

int main(int count, char** values) {
  const std::vector<std::string> arguments(values + 1, values + count);
  if (std::ranges::count(arguments, "--help") > 0) {
    std::cout << load::kUsage;
    return EXIT_SUCCESS;
  }
  try {
    load::run(load::settingsFrom(arguments));
    return EXIT_SUCCESS;
  } catch (const std::invalid_argument& error) {
    std::cerr << "tamberlo-load: " << error.what() << "\n\n" << load::kUsage;
    return 2;
  } catch (const std::exception& error) {
    std::cerr << "tamberlo-load: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
