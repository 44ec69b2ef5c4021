#pragma once

#include <algorithm>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace backend {

/// The server's repeatable chance, which requests draw from at once. Not for secrets.
class Chance {
public:
  explicit Chance(std::optional<std::uint64_t> seed) : generator_(seed ? *seed : std::random_device()()) {}

  /// A text of `length` letters of the alphabet, drawn again for as long as it is `taken`.
  std::string freshId(std::string_view alphabet, std::size_t length, const auto& taken) {
    std::string id(length, ' ');
    do {
      const std::scoped_lock lock(mutex_);
      for (char& letter : id) letter = alphabet[generator_() % alphabet.size()];
    } while (taken(id));
    return id;
  }

  void shuffle(auto& items) {
    const std::scoped_lock lock(mutex_);
    std::shuffle(items.begin(), items.end(), generator_);
  }

private:
  std::mutex mutex_;
  std::mt19937_64 generator_;
};

/// A number that depends on the text alone, and is the same in every run.
inline std::uint32_t fingerprint(std::string_view text) {
  std::uint32_t value = 2166136261;
  for (const unsigned char letter : text) value = (value ^ letter) * 16777619;
  return value ^ (value >> 16);
}

}  // namespace backend
