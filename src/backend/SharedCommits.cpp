#include "backend/SharedCommits.h"

#include <utility>

namespace backend {

void SharedCommits::run(const std::function<void()>& work) {
  Waiting own{.work = work};
  std::unique_lock lock(mutex_);
  waiting_.push_back(&own);
  if (onWaiting_) onWaiting_(waiting_.size());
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
  const auto runEach = [this](const std::vector<Waiting*>& works) {
    try {
      store_.transaction([&] { runAll(works); });
    } catch (...) {
      for (Waiting* waiting : works) waiting->error = std::current_exception();
    }
  };
  runEach(batch);
  for (Waiting* waiting : batch) {
    if (!waiting->collided) continue;
    store_.collided();
    runEach({waiting});
  }
  lock.lock();
  for (Waiting* waiting : batch) waiting->done = true;
  --leading_;
  finished_.notify_all();
}

void SharedCommits::runAll(const std::vector<Waiting*>& batch) {
  for (Waiting* waiting : batch) {
    // The first failure is the work's; those of its statements that were still on their way come after it.
    const auto keepFailure = [&](const auto& step) {
      try {
        step();
      } catch (const Collision&) {
        // Alone, the whole transaction runs again; among others, this work alone runs again after them.
        if (batch.size() == 1) throw;
        waiting->collided = true;
      } catch (...) {
        if (!waiting->error) waiting->error = std::current_exception();
      }
    };
    // From the start when the transaction runs again.
    waiting->error = nullptr;
    waiting->collided = false;
    store_.run("SAVEPOINT work");
    keepFailure(waiting->work);
    keepFailure([this] { store_.settle(); });
    if (waiting->error || waiting->collided) store_.run("ROLLBACK TO work");
    store_.run("RELEASE work");
  }
}

}  // namespace backend
