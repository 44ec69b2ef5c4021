#include "load/Figures.h"

#include <fmt/format.h>

#include <algorithm>

namespace load {

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void Latencies::add(const std::string& kind, double milliseconds, bool failed) {
  const std::scoped_lock lock(mutex_);
  samples_[kind].push_back(milliseconds);
  if (failed) ++failures_;
}

void Latencies::report(double seconds, std::ostream& out) {
  std::size_t total = 0;
  for (auto& sample : samples_) {
    const auto& kind = sample.first;
    auto& values = sample.second;
    std::ranges::sort(values);
    const auto at = [&](double share) { return values[static_cast<std::size_t>(share * (values.size() - 1))]; };
    out << fmt::format("load_{}_ms_p50 {:.2f}\nload_{}_ms_p99 {:.2f}\n", kind, at(0.5), kind, at(0.99));
    if (kind != "plain") total += values.size();
  }
  out << fmt::format("load_requests_per_s {:.0f}\nload_failed_requests {}\n", total / seconds, failures_);
}

}  // namespace load
