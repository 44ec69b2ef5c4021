#pragma once

#include <sched.h>
#include <sys/types.h>

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace load {

/// The server's program, which lies beside this one.
std::filesystem::path backendProgram();

/// The cores of each of `servers` that have `each` of their own, the last of the machine's `cores`: the first server's
/// are the last ones. Throws std::invalid_argument when they would leave none for the players.
std::vector<cpu_set_t> ownCores(int servers, int each, int cores);

/// Keeps this process, and the threads that it starts from now on, off the given cores.
void keepOff(const std::vector<cpu_set_t>& cores);

/// Server processes started for the run, each on a port of its own and with its log in the folder, and stopped with
/// it, or as soon as one of them cannot start. Their logs go to the standard error once they have stopped.
class Servers {
public:
  /// With an empty database address each keeps its accounts in a data folder of its own. Each runs on the cores
  /// that `pinned` gives it, or on any when there are none.
  Servers(const std::filesystem::path& program, int count, const std::string& database,
          const std::filesystem::path& folder, const std::vector<cpu_set_t>& pinned = {});
  ~Servers();

  Servers(const Servers&) = delete;

  const std::vector<int>& ports() const { return ports_; }

  /// Stops them all, once.
  void stop();

  /// What ended the first of them that has ended of itself, if one has: a run does not expect it.
  std::optional<std::string> ended();

  /// The transactions of all of them that collided with another server's and ran again, as their logs tell once they
  /// have stopped.
  int collisions() const { return collisions_; }

  /// Of all of them together, in megabytes: the resident memory now, and the most that each has held.
  double residentMb() const;
  double peakResidentMb() const;

private:
  double sumOf(const std::string& field) const;

  std::vector<pid_t> processes_;
  /// Those that ended of themselves, and were waited for.
  std::vector<pid_t> ended_;
  std::mutex endedMutex_;
  std::vector<int> ports_;
  std::vector<std::filesystem::path> logs_;
  int collisions_ = 0;
};

}  // namespace load
