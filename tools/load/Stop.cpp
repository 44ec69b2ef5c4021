/*
 * Sets a flag and a reason under one mutex, then wakes every waiter, whose wait_until checks the
 * flag again and so ignores spurious wakeups.
 */
#include "load/Stop.h"

namespace load {

void Stop::order(const std::string& reason) {
  {
    const std::scoped_lock lock(mutex_);
    if (ordered_) return;
    reason_ = reason;
    ordered_ = true;
  }
  given_.notify_all();
}

std::string Stop::reason() const {
  const std::scoped_lock lock(mutex_);
  return reason_;
}

bool Stop::waitUntil(Clock::time_point time) const {
  std::unique_lock lock(mutex_);
  return given_.wait_until(lock, time, [this] { return ordered_.load(); });
}

}  // namespace load
