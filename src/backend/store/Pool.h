#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace backend {

/// Connections, each lent to one thread at a time. They are opened as they are first needed, up to a number; a thread
/// that finds them all lent waits for one, in the order in which they came, so that none waits without end, and is
/// handed the next one that comes back, which wakes it alone.
template <class Connection>
class Pool {
public:
  using Opener = std::function<std::unique_ptr<Connection>()>;

  Pool(std::size_t most, Opener open) : most_(most), open_(std::move(open)) {}

  /// Runs `work` with a connection of its own, which `lent` gives on this thread meanwhile.
  void lend(const std::function<void(Connection&)>& work) {
    std::unique_ptr<Connection> connection = take();
    const Lending lending(this, connection.get());
    try {
      work(*connection);
    } catch (...) {
      giveBack(std::move(connection));
      throw;
    }
    giveBack(std::move(connection));
  }

  /// The connection that this thread holds of this pool, or null.
  Connection* lent() const { return lent_.owner == this ? lent_.connection : nullptr; }

private:
  struct Lent {
    const Pool* owner = nullptr;
    Connection* connection = nullptr;
  };

  /// Notes the connection for this thread for as long as it lives.
  class Lending {
  public:
    Lending(const Pool* owner, Connection* connection) : before_(lent_) { lent_ = {owner, connection}; }
    ~Lending() { lent_ = before_; }
    Lending(const Lending&) = delete;
    Lending& operator=(const Lending&) = delete;

  private:
    Lent before_;
  };

  /// One who waits for a connection, until it is handed one or may open one itself.
  struct Waiter {
    std::condition_variable ready;
    std::unique_ptr<Connection> connection;
    bool mayOpen = false;
  };

  std::unique_ptr<Connection> take() {
    std::unique_lock lock(mutex_);
    if (waiters_.empty() && !idle_.empty()) {
      std::unique_ptr<Connection> connection = std::move(idle_.back());
      idle_.pop_back();
      return connection;
    }
    if (waiters_.empty() && opened_ < most_) {
      ++opened_;
    } else {
      Waiter own;
      waiters_.push_back(&own);
      own.ready.wait(lock, [&] { return own.connection || own.mayOpen; });
      if (own.connection) return std::move(own.connection);
    }
    lock.unlock();
    try {
      return open_();
    } catch (...) {
      lock.lock();
      --opened_;
      // Whoever waits first tries in its place.
      if (!waiters_.empty()) handOver([](Waiter& first) { first.mayOpen = true; });
      throw;
    }
  }

  void giveBack(std::unique_ptr<Connection> connection) {
    const std::scoped_lock lock(mutex_);
    if (waiters_.empty()) {
      idle_.push_back(std::move(connection));
    } else {
      handOver([&](Waiter& first) { first.connection = std::move(connection); });
    }
  }

  /// Gives the first waiter what `give` gives it, and wakes it alone. Under the lock.
  template <class Give>
  void handOver(const Give& give) {
    Waiter& first = *waiters_.front();
    waiters_.pop_front();
    give(first);
    if (first.mayOpen) ++opened_;
    first.ready.notify_one();
  }

  // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): each thread has its own, which a Lending sets.
  inline static thread_local Lent lent_;

  const std::size_t most_;
  const Opener open_;
  std::mutex mutex_;
  std::vector<std::unique_ptr<Connection>> idle_;
  /// In the order in which they asked; each is handed the next connection that comes back.
  std::deque<Waiter*> waiters_;
  std::size_t opened_ = 0;
};

}  // namespace backend
