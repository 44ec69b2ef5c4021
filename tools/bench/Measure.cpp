/*
 * Gives the benchmarks their clock, sample statistics, frame pacing, process isolation and memory
 * readings, printing results to standard output. The two frame helpers read a pixel back from the
 * renderer, because SDL otherwise only queues work and a timing would miss the driver's share.
 * Memory figures come from Linux's /proc, and inFreshProcess forks so that such a figure belongs
 * to one piece of work.
 */
#include "bench/Measure.h"

#include <SDL.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <numeric>
#include <string>
#include <thread>

#include "engine/Stage.h"
#include "engine/base/Clock.h"
#include "engine/window/Window.h"

namespace bench {

double timeOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return engine::Millis(std::chrono::steady_clock::now() - start).count();
}

double Samples::mean() const {
  return std::reduce(values_.begin(), values_.end()) / static_cast<double>(values_.size());
}

// Needs at least one sample, and a share from 0 to 1. The index is rounded down: 2000 samples at
// 0.99 give 0.99 * 1999 = 1979.01, so element 1979, and a share of 1 gives the maximum.
double Samples::percentile(double share) const {
  auto sorted = values_;
  std::ranges::sort(sorted);
  return sorted.at(static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1)));
}

void report(std::string_view name, double value) {
  std::cout << name << ' ' << std::fixed << std::setprecision(2) << value << std::endl;
}

void finishFrame(engine::Window& window) {
  const SDL_Rect corner{0, 0, 1, 1};
  Uint32 pixel = 0;
  // Read before presenting, since the back buffer's content is undefined afterwards.
  SDL_RenderReadPixels(&window.sdlRenderer(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
  window.present();
}

void showFinished(engine::Window& window, const engine::Stage& stage) {
  if (!window.show(stage)) return;
  const SDL_Rect corner{0, 0, 1, 1};
  Uint32 pixel = 0;
  SDL_RenderReadPixels(&window.sdlRenderer(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

namespace {

double cpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

}  // namespace

PacedFrames::PacedFrames() : start_(std::chrono::steady_clock::now()), due_(start_), startCpuSeconds_(cpuSeconds()) {}

void PacedFrames::next() {
  // Counted from the last due time, not from now, so that oversleeping does not add up. With
  // frames of 16.67 ms, one due at 100 ms but ended at 150 is late, and the next is due at 166.67.
  due_ += std::chrono::duration_cast<std::chrono::steady_clock::duration>(engine::Stage::kFrame);
  if (const auto now = std::chrono::steady_clock::now(); now > due_) {
    // One slow frame is counted once, and the frames after it are due a frame after it.
    ++lateFrames_;
    due_ = now;
  } else {
    std::this_thread::sleep_until(due_);
  }
}

double PacedFrames::seconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void PacedFrames::report(std::string_view name) const {
  // Five CPU seconds over ten give 0.50; several busy threads can take it above 1.
  const double cores = (cpuSeconds() - startCpuSeconds_) / seconds();
  bench::report(std::string(name) + "_cores", cores);
  bench::report(std::string(name) + "_late_frames", lateFrames_);
}

bool inFreshProcess(const std::function<void()>& work) {
  // Text still buffered would be copied by the fork and printed twice.
  std::cout.flush();
  const pid_t child = ::fork();
  if (child == 0) {
    int status = 0;
    try {
      work();
    } catch (const std::exception& error) {
      std::cerr << error.what() << std::endl;
      status = 1;
    }
    std::cout.flush();
    // Skips the exit handlers and static destructors inherited from the parent. It flushes no
    // streams either, hence the flush before it.
    std::_Exit(status);
  }
  int status = 1;
  if (child > 0) ::waitpid(child, &status, 0);
  return child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

namespace {

/// A line of /proc/self/status, such as "VmRSS:", in kilobytes.
double statusKb(std::string_view field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // The number parse skips the padding and stops at the unit.
    if (line.starts_with(field)) return std::stod(line.substr(field.size()));
  }
  throw std::runtime_error("The process does not tell its " + std::string(field));
}

}  // namespace

double residentMb() {
  return statusKb("VmRSS:") / 1024;
}

double peakResidentMb() {
  return statusKb("VmHWM:") / 1024;
}

}  // namespace bench
