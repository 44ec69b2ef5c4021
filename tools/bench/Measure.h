#pragma once

#include <chrono>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {
class Stage;
class Window;
}  // namespace engine

namespace bench {

/// In milliseconds.
double timeOf(const std::function<void()>& work);

/// Timings, in milliseconds.
class Samples {
public:
  void add(double milliseconds) { values_.push_back(milliseconds); }
  void time(const std::function<void()>& work) { add(timeOf(work)); }

  double mean() const;
  double percentile(double share) const;

private:
  std::vector<double> values_;
};

/// Prints a `name value` line.
void report(std::string_view name, double value);

/// Presents the frame and waits until the driver has really drawn it.
void finishFrame(engine::Window& window);

/// Shows the stage as the game's loop does, and waits until the driver has drawn what it shows. An off-screen window
/// is never swapped, so its driver would otherwise put off drawing for hundreds of frames and draw them in one go.
void showFinished(engine::Window& window, const engine::Stage& stage);

/// Keeps a loop at sixty frames a second, as the game's own loop does, and measures what it costs: the process's CPU
/// time, in all its threads, over the time that has passed, and the frames that ended after the next was due.
class PacedFrames {
public:
  PacedFrames();

  /// Ends a frame, and sleeps until the next is due.
  void next();

  double seconds() const;

  /// Prints `name_cores` and `name_late_frames`.
  void report(std::string_view name) const;

private:
  std::chrono::steady_clock::time_point start_, due_;
  double startCpuSeconds_;
  int lateFrames_ = 0;
};

/// Runs the work in a copy of this process, so that what it measures of memory is its own. False when it failed.
bool inFreshProcess(const std::function<void()>& work);

/// The process's resident memory now, and the most that it has held, in megabytes.
double residentMb();
double peakResidentMb();

}  // namespace bench
