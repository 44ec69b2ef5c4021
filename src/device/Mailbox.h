#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/base/Scope.h"

namespace device {

/// Answers on their way to the game's thread. Any thread may post.
class Mailbox {
public:
  void post(std::function<void()> answer) {
    const std::lock_guard lock(mutex_);
    answers_.push_back(std::move(answer));
  }

  /// Calls back with the arguments at the next delivery, if the owner still stands then.
  template <class Callback, class... Arguments>
  void reply(const engine::Scope& owner, Callback callback, Arguments... arguments) {
    post(std::bind_front(owner.guard(std::move(callback)), std::move(arguments)...));
  }

  /// Runs what has been posted so far; what that posts in turn waits for the next call. False when there was nothing.
  bool deliver() {
    std::unique_lock lock(mutex_);
    const auto answers = std::exchange(answers_, {});
    lock.unlock();
    for (const auto& answer : answers) answer();
    return !answers.empty();
  }

private:
  std::mutex mutex_;
  std::vector<std::function<void()>> answers_;
};

}  // namespace device
