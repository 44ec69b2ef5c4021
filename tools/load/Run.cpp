#include "load/Run.h"

#include <fmt/format.h>

#include <thread>

#include "load/Mix.h"
#include "load/Noise.h"
#include "load/Servers.h"
#include "support/TempFolder.h"

namespace load {
namespace {

/// The players on the servers' ports in turn, the noise and the probes spread over all of them, until the end.
void playAll(const Settings& settings, const std::vector<int>& ports, const std::vector<Player>& players,
             const Playtime& time, std::atomic<int>& cut) {
  const int noiseGroups = (settings.idle + settings.slow) / kSocketsPerAddress + 1;
  std::vector<std::jthread> threads;
  threads.emplace_back([&] { makeNoise(settings.idle, settings.slow, ports, kMakers, time.end, cut); });
  threads.emplace_back([&] { probe(ports, loopbackAddress(kMakers + noiseGroups), time.end, time.latencies); });
  for (int number = 0; number < settings.clients; ++number) {
    const in_addr from = loopbackAddress(kMakers + noiseGroups + 1 + number / kSocketsPerAddress);
    threads.emplace_back(
        [&, number, from] { play(players[number], players, ports[number % ports.size()], from, time, number + 1); });
  }
}

}  // namespace

void run(const Settings& settings, std::ostream& out) {
  // Removed with all that the servers kept, also when the run ends in an error; after the servers have stopped.
  const TempFolder folder;
  const std::vector<cpu_set_t> pinned =
      settings.pin > 0 ? ownCores(settings.servers, settings.pin, static_cast<int>(std::thread::hardware_concurrency()))
                       : std::vector<cpu_set_t>();
  // Before the players' threads start, which keep to the cores left.
  if (!pinned.empty()) keepOff(pinned);
  Servers servers(backendProgram(), settings.servers, settings.database, folder.path(), pinned);
  out << fmt::format("load_database {}\nload_servers {}\nload_pause_ms {}\nload_cores_each {}\n",
                     settings.database.empty() ? "sqlite" : "postgresql", settings.servers,
                     settings.pauses.second.count(), settings.pin)
      << std::flush;

  // The accounts, made by many clients at once; the first ones play.
  const auto setupStart = Clock::now();
  const Accounts accounts = makeAccounts(servers.ports(), settings.accounts, settings.clients);
  const std::vector<Player>& players = accounts.players;
  out << fmt::format("load_accounts {}\nload_accounts_made_s {:.0f}\nload_server_rss_made_mb {:.0f}\n", accounts.made,
                     millisecondsSince(setupStart) / 1000, servers.residentMb())
      << std::flush;

  std::vector<std::string> kinds = kCallKinds;
  kinds.emplace_back(kPlainKind);
  Latencies latencies(kinds);
  std::atomic<int> cut = 0;
  const auto start = Clock::now();
  playAll(settings, servers.ports(), players,
          {start, start + std::chrono::seconds(settings.seconds), latencies, settings.pauses}, cut);
  latencies.report(millisecondsSince(start) / 1000, out);
  out << fmt::format("load_slow_connections_cut {}\nload_server_rss_mb {:.0f}\nload_server_peak_rss_mb {:.0f}\n",
                     cut.load(), servers.residentMb(), servers.peakResidentMb());
  servers.stop();
  out << fmt::format("load_collisions {}\n", servers.collisions());
}

}  // namespace load
