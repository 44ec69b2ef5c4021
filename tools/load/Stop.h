#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>

#include "load/Figures.h"

namespace load {

/// Ends a run early, and says why: the tool's threads wait on it in place of sleeping, and end once it is ordered.
class Stop {
public:
  /// The first reason given is kept.
  void order(const std::string& reason);
  bool ordered() const { return ordered_; }
  std::string reason() const;

  /// Waits until `time`, or less once the stop is ordered. True when it was.
  bool waitUntil(Clock::time_point time) const;
  bool waitFor(Clock::duration span) const { return waitUntil(Clock::now() + span); }

private:
  mutable std::mutex mutex_;
  mutable std::condition_variable given_;
  std::atomic<bool> ordered_ = false;
  std::string reason_;
};

}  // namespace load
