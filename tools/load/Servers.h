#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace load {

/// The server's program, which lies beside this one.
std::filesystem::path backendProgram();

/// Server processes started for the run, each on a port of its own, and stopped with it, or as soon as one of them
/// cannot start.
class Servers {
public:
  /// With an empty database address each keeps its accounts in a data folder of its own.
  Servers(const std::filesystem::path& program, int count, const std::string& database,
          const std::filesystem::path& folder);
  ~Servers();

  Servers(const Servers&) = delete;

  const std::vector<int>& ports() const { return ports_; }

  /// Of all of them together, in megabytes: the resident memory now, and the most that each has held.
  double residentMb() const;
  double peakResidentMb() const;

private:
  void stop();
  double sumOf(const std::string& field) const;

  std::vector<pid_t> processes_;
  std::vector<int> ports_;
};

}  // namespace load
