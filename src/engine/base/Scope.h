#pragma once

#include <memory>
#include <utility>

namespace engine {

/// Tells whether a scope still stands. It is what the keeper of a callback holds in place of the callback's owner.
class Lifetime {
public:
  Lifetime() = default;

  bool alive() const { return !token_.expired(); }

private:
  friend class Scope;
  explicit Lifetime(std::weak_ptr<void> token) : token_(std::move(token)) {}

  std::weak_ptr<void> token_;
};

/// The owner of timers, tweens, listeners and requests: none of them runs once its scope is gone or reset.
/// Display objects and scenes are scopes; anything else holds one as a member.
class Scope {
public:
  Scope() = default;
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

  Lifetime lifetime() const {
    if (!token_ && !closed_) token_ = std::make_shared<char>();
    return Lifetime(token_);
  }

  /// Drops everything that belongs to the scope so far. The scope can be used again.
  void reset() { token_.reset(); }

  /// The callback, made to do nothing once the scope is gone or reset.
  template <class Callback>
  auto guard(Callback callback) const {
    return [lifetime = lifetime(), callback = std::move(callback)](auto&&... arguments) mutable {
      if (lifetime.alive()) callback(std::forward<decltype(arguments)>(arguments)...);
    };
  }

protected:
  /// Drops everything for good: what is given to the scope afterwards never runs either.
  void close() {
    closed_ = true;
    reset();
  }

  bool isClosed() const { return closed_; }

private:
  mutable std::shared_ptr<void> token_;
  bool closed_ = false;
};

}  // namespace engine
