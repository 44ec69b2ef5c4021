/*
 * Collects request timings by kind from many threads, then prints their percentiles, the
 * throughput and the failures.
 */
#include "load/Figures.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace load {

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double percentile(const std::vector<double>& sorted, double share) {
  if (sorted.empty()) return std::numeric_limits<double>::quiet_NaN();
  // Nearest rank, counted from one: 150 values at 0.99 give 148.5, so rank 149 and index 148. The
  // input must already be sorted.
  const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
  return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

Latencies::Latencies(const std::vector<std::string>& kinds) {
  // Creates an entry for each kind, so that one without samples is still reported, as nan.
  for (const std::string& kind : kinds) samples_[kind];
}

void Latencies::add(const std::string& kind, double milliseconds, bool failed) {
  const std::scoped_lock lock(mutex_);
  auto& samples = samples_[kind];
  if (failed) {
    // Failures are counted over all kinds, and their times are left out.
    ++failures_;
  } else {
    samples.push_back(milliseconds);
  }
}

// Sorts in place without taking the lock, so call it once the adding threads are done.
void Latencies::report(double seconds, std::ostream& out) {
  std::size_t total = 0;
  for (auto& sample : samples_) {
    const auto& kind = sample.first;
    auto& values = sample.second;
    std::ranges::sort(values);
    out << fmt::format("load_{}_ms_p50 {:.2f}\nload_{}_ms_p99 {:.2f}\n", kind, percentile(values, 0.5), kind,
                       percentile(values, 0.99));
    if (kind != kPlainKind) total += values.size();
  }
  out << fmt::format("load_requests_per_s {:.0f}\nload_failed_requests {}\n", total / seconds, failures_);
}

}  // namespace load
