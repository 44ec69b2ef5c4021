#pragma once

#include <fmt/format.h>

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace backend {

/// How the server's log begins its line on the transactions that collided with another server's and ran again.
inline constexpr std::string_view kCollisionsLine =
    "tamberlo-backend: transactions that collided with another server's and ran again: ";
inline constexpr std::string_view kSinceStart = " since the start";

/// The log's line on `recent` of them over the time that `over` names, and `total` since the start.
inline std::string collisionsLine(std::uint64_t recent, std::string_view over, std::uint64_t total) {
  return fmt::format("{}{} {}, {}{}", kCollisionsLine, recent, over, total, kSinceStart);
}

/// The count since the start that a line of the log gives, when it is that line.
inline std::optional<std::uint64_t> collisionsSinceStart(std::string_view line) {
  if (!line.starts_with(kCollisionsLine) || !line.ends_with(kSinceStart)) return std::nullopt;
  line.remove_suffix(kSinceStart.size());
  line.remove_prefix(line.rfind(' ') + 1);
  std::uint64_t total = 0;
  const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), total);
  if (error != std::errc() || end != line.data() + line.size()) return std::nullopt;
  return total;
}

}  // namespace backend
