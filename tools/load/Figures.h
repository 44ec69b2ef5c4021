#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

namespace load {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start);

/// Latencies by the kind of call, in milliseconds, gathered from many threads.
class Latencies {
public:
  void add(const std::string& kind, double milliseconds, bool failed);

  /// Each kind's p50 and p99, the requests a second of all kinds but the plain one, and the failures.
  void report(double seconds, std::ostream& out);

private:
  std::mutex mutex_;
  std::map<std::string, std::vector<double>> samples_;
  int failures_ = 0;
};

}  // namespace load
