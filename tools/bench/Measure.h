#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace engine {
class Window;
}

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

/// Runs the work in a copy of this process, so that what it measures of memory is its own. False when it failed.
bool inFreshProcess(const std::function<void()>& work);

/// The process's resident memory now, and the most that it has held, in megabytes.
double residentMb();
double peakResidentMb();

}  // namespace bench
