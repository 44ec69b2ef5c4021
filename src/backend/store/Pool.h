#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace backend {

/// Connections, each lent to one thread at a time. They are opened as they are first needed, up to a number; a thread
/// that finds them all lent waits for one, in the order in which they came, so that none waits without end.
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

  std::unique_ptr<Connection> take() {
    std::unique_lock lock(mutex_);
    const std::uint64_t turn = nextTurn_++;
    returned_.wait(lock, [&] { return turn == serving_ && (!idle_.empty() || opened_ < most_); });
    ++serving_;
    returned_.notify_all();
    if (!idle_.empty()) {
      std::unique_ptr<Connection> connection = std::move(idle_.back());
      idle_.pop_back();
      return connection;
    }
    ++opened_;
    lock.unlock();
    try {
      return open_();
    } catch (...) {
      lock.lock();
      --opened_;
      returned_.notify_all();
      throw;
    }
  }

  void giveBack(std::unique_ptr<Connection> connection) {
    {
      const std::scoped_lock lock(mutex_);
      idle_.push_back(std::move(connection));
    }
    returned_.notify_all();
  }

  // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): each thread has its own, which a Lending sets.
  inline static thread_local Lent lent_;

  const std::size_t most_;
  const Opener open_;
  std::mutex mutex_;
  std::condition_variable returned_;
  std::vector<std::unique_ptr<Connection>> idle_;
  std::size_t opened_ = 0;
  std::uint64_t nextTurn_ = 0;
  std::uint64_t serving_ = 0;
};

}  // namespace backend
