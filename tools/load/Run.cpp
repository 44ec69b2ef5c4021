#include "load/Run.h"

#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "load/Mix.h"
#include "load/Noise.h"
#include "load/Servers.h"

namespace load {
namespace {

using namespace std::chrono_literals;

/// How long no connection may be taken while some are refused, before the run takes its servers for gone.
constexpr auto kUnreachable = 5s;

/// A new folder for the servers' data and logs, removed with everything in it.
class RunFolder {
public:
  RunFolder() {
    std::string name = std::filesystem::temp_directory_path() / "tamberlo-load-XXXXXX";
    if (!::mkdtemp(name.data())) throw std::runtime_error("cannot make the folder " + name);
    path_ = name;
  }
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;
  ~RunFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& path() const { return path_; }

private:
  std::filesystem::path path_;
};

/// Orders the stop as soon as a server has gone: its process ended, or none took a connection for a while and some
/// were refused.
void watch(Servers& servers, Stop& stop, const std::stop_token& ending) {
  Connections before = connectionsSoFar();
  auto progressed = Clock::now();
  while (!ending.stop_requested() && !stop.ordered()) {
    if (const auto ended = servers.ended()) return stop.order(*ended);
    const Connections now = connectionsSoFar();
    if (now.opened != before.opened || now.refused == before.refused) {
      before = now;
      progressed = Clock::now();
    } else if (Clock::now() - progressed > kUnreachable) {
      return stop.order(fmt::format("no server took a connection for {} s", kUnreachable.count()));
    }
    stop.waitFor(100ms);
  }
}

/// Throws once the stop was ordered, with why.
void endIfStopped(const Stop& stop) {
  if (stop.ordered()) throw std::runtime_error(stop.reason() + "; the run was stopped");
}

/// The players on the servers' ports in turn, the noise and the probes spread over all of them, until the end.
void playAll(const Settings& settings, const std::vector<int>& ports, const std::vector<Player>& players,
             const Playtime& time, std::atomic<int>& cut) {
  const int noiseGroups = (settings.idle + settings.slow) / kSocketsPerAddress + 1;
  std::vector<std::jthread> threads;
  threads.emplace_back([&] { makeNoise(settings.idle, settings.slow, ports, kMakers, time.end, time.stop, cut); });
  threads.emplace_back(
      [&] { probe(ports, loopbackAddress(kMakers + noiseGroups), time.end, time.stop, time.latencies); });
  for (int number = 0; number < settings.clients; ++number) {
    const in_addr from = loopbackAddress(kMakers + noiseGroups + 1 + number / kSocketsPerAddress);
    threads.emplace_back(
        [&, number, from] { play(players[number], players, ports[number % ports.size()], from, time, number + 1); });
  }
}

}  // namespace

void run(const Settings& settings, std::ostream& out) {
  // Removed with all that the servers kept, also when the run ends in an error; after the servers have stopped.
  const RunFolder folder;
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

  // Should a server go, the players stop, rather than call it again and again; before the servers stop.
  Stop stop;
  std::jthread watcher([&](const std::stop_token& ending) { watch(servers, stop, ending); });

  // The accounts, made by many clients at once; the first ones play.
  const auto setupStart = Clock::now();
  const Accounts accounts = makeAccounts(servers.ports(), settings.accounts, settings.clients, stop);
  endIfStopped(stop);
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
          {start, start + std::chrono::seconds(settings.seconds), latencies, settings.pauses, stop}, cut);
  watcher.request_stop();
  watcher.join();
  endIfStopped(stop);
  latencies.report(millisecondsSince(start) / 1000, out);
  out << fmt::format("load_slow_connections_cut {}\nload_server_rss_mb {:.0f}\nload_server_peak_rss_mb {:.0f}\n",
                     cut.load(), servers.residentMb(), servers.peakResidentMb());
  servers.stop();
  out << fmt::format("load_collisions {}\n", servers.collisions());
}

}  // namespace load
