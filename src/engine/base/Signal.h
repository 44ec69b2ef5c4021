#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/Scope.h"

namespace engine {

/// Listeners that each belong to a scope. A listener may connect, disconnect or destroy anything, the signal included.
template <class Signature>
class Listeners {
public:
  void connect(const Scope& owner, std::function<Signature> listener) {
    std::erase_if(entries_, [](const auto& entry) { return !entry->owner.alive(); });
    entries_.push_back(std::make_shared<Entry>(Entry{owner.lifetime(), std::move(listener)}));
  }

  bool empty() const { return entries_.empty(); }

protected:
  struct Entry {
    Lifetime owner;
    std::function<Signature> call;
  };

  std::vector<std::shared_ptr<Entry>> entries_;
};

/// An announcement to every listener, in the order in which they connected.
template <class... Arguments>
class Signal : public Listeners<void(Arguments...)> {
public:
  void emit(Arguments... arguments) const {
    const auto entries = this->entries_;
    for (const auto& entry : entries) {
      if (entry->owner.alive()) entry->call(arguments...);
    }
  }
};

/// An event offered to the newest listener first, until one consumes it by returning true.
template <class... Arguments>
class Offer : public Listeners<bool(Arguments...)> {
public:
  bool emit(Arguments... arguments) const {
    const auto entries = this->entries_;
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
      if ((*entry)->owner.alive() && (*entry)->call(arguments...)) return true;
    }
    return false;
  }
};

}  // namespace engine
