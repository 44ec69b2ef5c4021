/*
 * Small helpers for taking text apart: trimming, splitting, reading numbers and replacing marked
 * stretches. They look at the text through views and copy only what they return as strings, so a
 * trimmed view lives no longer than the text it came from.
 */
#include "baker/base/Text.h"

#include <charconv>
#include <cmath>

#include "baker/base/BakeError.h"

namespace baker {
namespace {

constexpr std::string_view kSpace = " \t\r\n";
constexpr auto kNowhere = std::string_view::npos;

// Strips any of the margin's characters from both ends; text made of nothing else gives an empty
// view.
std::string_view without(std::string_view margin, std::string_view text) {
  const auto first = text.find_first_not_of(margin);
  return first == kNowhere ? std::string_view() : text.substr(first, text.find_last_not_of(margin) - first + 1);
}

}  // namespace

std::string_view trimmed(std::string_view text) {
  return without(kSpace, text);
}

std::vector<std::string> wordsOf(std::string_view text) {
  std::vector<std::string> words;
  for (auto start = text.find_first_not_of(kSpace); start != kNowhere;) {
    const auto end = text.find_first_of(kSpace, start);
    // For the last word end is npos. substr cuts the length to what is left, and the search that
    // follows finds nothing, which ends the loop.
    words.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(kSpace, end);
  }
  return words;
}

std::optional<double> numberIn(std::string_view text) {
  text = trimmed(text);
  double number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // "12px" is refused because reading stops at the p. from_chars also accepts "inf" and "nan",
  // hence the check for a finite number.
  if (error != std::errc() || end != text.end() || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::string replaceBetween(std::string_view text, std::string_view open, std::string_view close,
                           const std::function<std::string(std::string_view)>& change) {
  std::string result;
  for (auto start = text.find(open); start != kNowhere; start = text.find(open)) {
    const auto inside = start + open.size();
    const auto end = text.find(close, inside);
    if (end == kNowhere) throw BakeError("\"" + std::string(text.substr(start, 40)) + "\" is never closed");
    result += text.substr(0, start);
    // The marks themselves are dropped: with "[" and "]", "a[b]c" becomes "a", the changed "b",
    // then "c". What change returns goes to the result and is not searched again, so it may
    // contain the opening mark.
    result += change(text.substr(inside, end - inside));
    text.remove_prefix(end + close.size());
  }
  return result += text;
}

std::string replaceUrls(std::string_view text, const std::function<std::string(std::string_view)>& change) {
  // Spaces and quotes around the target are dropped, so change sees a.png for url( "a.png" ), and
  // the result is written without quotes.
  return replaceBetween(text, "url(", ")",
                        [&](std::string_view target) { return "url(" + change(without(" \"'", target)) + ")"; });
}

}  // namespace baker
