#include "backend/SharedCommits.h"

#include <utility>

namespace backend {

void SharedCommits::run(const std::function<void()>& work) {
  Waiting own{.work = work};
  std::unique_lock lock(mutex_);
  waiting_.push_back(&own);
  while (!own.done) {
    // Work in another's transaction is done when that one is.
    if (!own.taken && leading_ < mostLeaders_) {
      lead(lock);
    } else {
      finished_.wait(lock);
    }
  }
  if (own.error) std::rethrow_exception(own.error);
}

void SharedCommits::lead(std::unique_lock<std::mutex>& lock) {
  ++leading_;
  const std::vector<Waiting*> batch = std::exchange(waiting_, {});
  for (Waiting* waiting : batch) waiting->taken = true;
  lock.unlock();
  try {
    store_.transaction([&] { runAll(batch); });
  } catch (...) {
    for (Waiting* waiting : batch) waiting->error = std::current_exception();
  }
  lock.lock();
  for (Waiting* waiting : batch) waiting->done = true;
  --leading_;
  finished_.notify_all();
}

void SharedCommits::runAll(const std::vector<Waiting*>& batch) {
  for (Waiting* waiting : batch) {
    // The first failure is the work's; those of its statements that were still on their way come after it.
    const auto keepFailure = [waiting](const auto& step) {
      try {
        step();
      } catch (const Collision&) {
        throw;  // The whole transaction runs again.
      } catch (...) {
        if (!waiting->error) waiting->error = std::current_exception();
      }
    };
    // From the start when the transaction runs again.
    waiting->error = nullptr;
    store_.run("SAVEPOINT work");
    keepFailure(waiting->work);
    keepFailure([this] { store_.settle(); });
    if (waiting->error) store_.run("ROLLBACK TO work");
    store_.run("RELEASE work");
  }
}

}  // namespace backend
