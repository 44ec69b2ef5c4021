/*
 * Turns amounts, prices and durations into display text, each function working from its arguments
 * alone. Durations below zero are raised to zero before they are split up, so no part comes out
 * negative.
 */
#include "game/rules/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace game {

double roundTo(double number, int places) {
  // Halves move towards positive infinity: 2.5 gives 3, but -2.5 gives -2.
  const double scale = std::pow(10, places);
  return std::floor(number * scale + 0.5) / scale;
}

std::string format_num(double amount, int decimals, std::string_view prefix, std::string_view negStyle) {
  // The size is rounded, so that a debt of one and a half reads as much as a credit of one and a half.
  const double size = roundTo(std::abs(amount), decimals);
  std::string text = fmt::format("{:.{}f}", size, decimals);
  // Without a point, `find` gives `npos` and the minimum falls back to the text's end. Working
  // leftwards keeps the remaining positions valid: "1234567.5" gets commas at 4 and then 1, for
  // "1,234,567.5".
  for (std::size_t end = std::min(text.find('.'), text.size()); end > 3; end -= 3) text.insert(end - 3, ",");
  text.insert(0, prefix);
  // An amount that rounds to zero loses its sign: -0.004 at two decimals reads "0.00".
  if (amount >= 0 || size == 0) return text;
  return negStyle == "()" ? fmt::format("({})", text) : fmt::format("{}{}", negStyle, text);
}

std::string convertCurrency(double amount, Edition edition) {
  switch (edition) {
    case Edition::World: return fmt::format("$ {}", amount);
    case Edition::Japan: return fmt::format("¥ {}", amount);
    case Edition::Korea: return fmt::format("₩ {}", amount);
    // These editions show the bare number.
    case Edition::Taiwan:
    case Edition::China: break;
  }
  return fmt::to_string(amount);
}

std::string formatMinutes(std::int64_t seconds) {
  seconds = std::max<std::int64_t>(seconds, 0);
  if (seconds >= 3600) return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
  return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

std::string formatHours(std::int64_t seconds) {
  seconds = std::max<std::int64_t>(seconds, 0);
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string formatCountdown(std::int64_t seconds) {
  seconds = std::max<std::int64_t>(seconds, 0);
  const std::int64_t days = seconds / 86400;
  const std::string rest = fmt::format("{:02}h {:02}m {:02}s", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
  return days > 0 ? fmt::format("{}d {}", days, rest) : rest;
}

}  // namespace game
