#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

namespace load {

using Clock = std::chrono::steady_clock;

/// The kind of the plain requests that probe the server, which no player makes.
inline constexpr const char* kPlainKind = "plain";

double millisecondsSince(Clock::time_point start);

/// The latency under which the share of the values lies, of those that are sorted: the least of them that at least
/// that share of them do not exceed. NaN when there are none.
double percentile(const std::vector<double>& sorted, double share);

/// Latencies by the kind of call, in milliseconds, gathered from many threads. A call that failed is a failure
/// alone, and takes no place among the latencies.
class Latencies {
public:
  /// The kinds that are reported even if no call of theirs was answered.
  explicit Latencies(const std::vector<std::string>& kinds = {});

  void add(const std::string& kind, double milliseconds, bool failed);

  /// Each kind's p50 and p99, the answered requests a second of all kinds but the plain one, and the failures.
  void report(double seconds, std::ostream& out);

private:
  std::mutex mutex_;
  std::map<std::string, std::vector<double>> samples_;
  int failures_ = 0;
};

}  // namespace load
