/*
 * Runs numbered jobs on several threads and works out how many threads the surrounding build
 * allows. The limit comes from the environment, then from the command lines of the processes
 * above, read from /proc, and last from the number of cores. Workers draw indices from a shared
 * counter, and their failures are gathered into one exception after all have finished.
 */
#include "baker/base/Jobs.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "baker/base/BakeError.h"

namespace baker {
namespace {

/// How far up the tree of processes a build tool is looked for: the shell of a custom command, ninja, cmake.
constexpr int kCallersLooked = 6;

// The whole text must be a number above 0: "8" gives 8, while "", "0" and "8x" give nothing, which
// sends the caller on to the next source.
std::optional<std::size_t> countIn(std::string_view text) {
  std::size_t count = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  if (error != std::errc() || end != text.data() + text.size() || count == 0) return std::nullopt;
  return count;
}

/// The `-j N`, `-jN` or `--jobs N` of a ninja's command line.
std::optional<std::size_t> jobsOfNinja(const std::vector<std::string>& line) {
  if (line.empty() || std::filesystem::path(line.front()).filename() != "ninja") return std::nullopt;
  std::optional<std::size_t> jobs;
  for (auto word = line.begin() + 1; word != line.end(); ++word) {
    // The number is the next word here, so the loop steps over it. A "-j" at the very end drops to
    // the branch below, where the empty rest gives nothing.
    if ((*word == "-j" || *word == "--jobs") && word + 1 != line.end()) {
      jobs = countIn(*++word);
    } else if (word->starts_with("-j")) {
      jobs = countIn(std::string_view(*word).substr(2));
    }
  }
  return jobs;
}

std::string readAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

/// The command lines of the processes above this one, the nearest first.
std::vector<std::vector<std::string>> callers() {
  std::vector<std::vector<std::string>> lines;
  for (auto pid = ::getppid(); pid > 1 && lines.size() < kCallersLooked;) {
    const std::filesystem::path proc = "/proc/" + std::to_string(pid);
    std::istringstream words(readAll(proc / "cmdline"));
    auto& line = lines.emplace_back();
    // The kernel separates the arguments with null characters.
    for (std::string word; std::getline(words, word, '\0');) line.push_back(word);
    // The parent follows the state, after the command's name in brackets, which may hold anything.
    const auto stat = readAll(proc / "stat");
    // The last bracket is the one that counts: in "812 (my (x) tool) S 640" the rest is " S 640",
    // and the parent is 640.
    const auto named = stat.rfind(')');
    std::istringstream rest(named == std::string::npos ? "" : stat.substr(named + 1));
    std::string state;
    // If the process has ended and its stat cannot be read, pid stays 0 and the loop stops.
    pid = 0;
    rest >> state >> pid;
  }
  return lines;
}

std::size_t jobLimit() {
  const char* level = std::getenv("CMAKE_BUILD_PARALLEL_LEVEL");
  // hardware_concurrency may return 0 when the number is unknown, so at least one core is assumed.
  return jobLimitOf(level ? level : "", callers(), std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace

std::size_t jobLimitOf(std::string_view parallelLevel, const std::vector<std::vector<std::string>>& callers,
                       std::size_t cores) {
  if (const auto level = countIn(parallelLevel)) return *level;
  for (const auto& line : callers) {
    // A ninja without a usable count does not end the search; one further up may have it.
    if (const auto jobs = jobsOfNinja(line)) return *jobs;
  }
  return cores;
}

void inParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
  // Each job writes only to its own place, so no lock is needed, and the report follows the order
  // of the indices whichever job ends first.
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
  // There are never more threads than jobs, and none at all for a count of 0.
  std::vector<std::jthread> workers(std::min(count, jobLimit()));
  for (auto& worker : workers) worker = std::jthread(work);
  // Destroying a jthread joins it. This must come before the failures are read.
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
    // The job itself runs outside the lock, which guards only the count and the log. A job that
    // throws never gets here and is not counted as done.
    const std::scoped_lock lock(mutex);
    ++done;
    // Tells only when a new tenth is reached: of 25 jobs the third is the first to be told, as 30
    // / 25 is 1 and 20 / 25 is 0.
    if (done * 10 / count != (done - 1) * 10 / count) log << task << ": " << done << " of " << count << std::endl;
  });
}

}  // namespace baker
