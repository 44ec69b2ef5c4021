#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

/// A seeded generator that gives the same numbers on every machine. Not for secrets.
class Random {
public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  void reseed(std::uint64_t seed) { state_ = seed; }

  std::uint64_t next();

  /// From 0 up to but not including 1.
  double fraction();

  /// A whole number from `low` to `high`, both included.
  int between(int low, int high);

  /// Any number from `low` up to `high`.
  double uniform(double low, double high) { return low + (high - low) * fraction(); }

  /// One of the items, of which there must be at least one.
  template <class Items>
  auto& pick(Items& items) {
    return *std::next(std::begin(items), between(0, static_cast<int>(std::size(items)) - 1));
  }

  template <class Items>
  void shuffle(Items& items) {
    for (int last = static_cast<int>(std::size(items)) - 1; last > 0; --last) {
      std::swap(items[last], items[between(0, last)]);
    }
  }

private:
  std::uint64_t state_;
};

}  // namespace engine
