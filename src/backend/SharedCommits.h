#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <vector>

#include "backend/Store.h"

namespace backend {

/// Runs the work of many threads one at a time, each in a savepoint of one transaction that they share, so that a
/// single wait for the disk commits them all; as many such transactions at once as the store can run. Work that
/// throws changes nothing, and its exception reaches its own caller; when the commit fails, every caller hears of it
/// and nothing is kept. Work that collides with another server's runs again in a transaction of its own, so that the
/// others that shared its transaction are kept, and a collision that never ends fails that work alone.
class SharedCommits {
public:
  /// `onWaiting` hears, under the lock, how many works wait to be taken into a transaction whenever one more does:
  /// tests hold work there.
  explicit SharedCommits(Store& store, std::function<void(std::size_t waiting)> onWaiting = {})
      : store_(store), mostLeaders_(store.writers()), onWaiting_(std::move(onWaiting)) {}

  /// Returns once the work is on the disk.
  void run(const std::function<void()>& work);

private:
  struct Waiting {
    const std::function<void()>& work;
    std::exception_ptr error;
    bool taken = false;     ///< Into a transaction.
    bool collided = false;  ///< With another server's transaction, among others: it runs again alone.
    bool done = false;
  };

  /// Runs all that waits, with the lock let go meanwhile.
  void lead(std::unique_lock<std::mutex>& lock);
  void runAll(const std::vector<Waiting*>& batch);

  Store& store_;
  std::mutex mutex_;
  std::condition_variable finished_;
  std::vector<Waiting*> waiting_;
  const std::size_t mostLeaders_;
  const std::function<void(std::size_t)> onWaiting_;
  std::size_t leading_ = 0;
};

}  // namespace backend
