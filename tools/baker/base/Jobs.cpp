#include "baker/base/Jobs.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "baker/base/BakeError.h"

namespace baker {

void inParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
  std::vector<std::string> failures(count);
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (auto index = next++; index < count; index = next++) {
      try {
        job(index);
      } catch (const std::exception& error) {
        failures[index] = error.what();
      }
    }
  };
  std::vector<std::jthread> workers(std::min<std::size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
  for (auto& worker : workers) worker = std::jthread(work);
  workers.clear();

  std::string report;
  for (const auto& failure : failures) {
    if (!failure.empty()) report += (report.empty() ? "" : "\n") + failure;
  }
  if (!report.empty()) throw BakeError(report);
}

void inParallel(std::size_t count, const std::function<void(std::size_t)>& job, std::string_view task,
                std::ostream& log) {
  if (count > 0) log << task << ": 0 of " << count << std::endl;
  std::mutex mutex;
  std::size_t done = 0;
  inParallel(count, [&](std::size_t index) {
    job(index);
    const std::scoped_lock lock(mutex);
    ++done;
    if (done * 10 / count != (done - 1) * 10 / count) log << task << ": " << done << " of " << count << std::endl;
  });
}

}  // namespace baker
