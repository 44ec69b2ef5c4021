/*
 * Cuts a text into paragraphs at line feeds, then takes one line after another off each paragraph
 * until nothing is left. The caller supplies the measuring, so the code knows nothing of fonts.
 */
#include "engine/text/LineBreaking.h"

namespace engine {
namespace {

constexpr std::u32string_view kNeverStartsLine =
    U"、。，．・：；？！ー〜…‥）］｝」』】〕〉》々ゝゞヽヾぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ％!%),.:;?]} ";
constexpr std::u32string_view kNeverEndsLine = U"（［｛「『【〔〈《([{";

bool isAmong(char32_t character, std::u32string_view set) {
  return set.find(character) != set.npos;
}

bool isJapanese(char32_t character) {
  return (character >= 0x3000 && character <= 0x9fff) || (character >= 0xff00 && character <= 0xffef);
}

bool mayBreakBetween(char32_t before, char32_t after) {
  // The bans come first and overrule the permissions below. A space is among them, so a run of
  // spaces stays at the end of its line.
  if (isAmong(after, kNeverStartsLine) || isAmong(before, kNeverEndsLine)) return false;
  return before == U' ' || before == U'-' || isJapanese(before) || isJapanese(after);
}

std::u32string_view trimmed(std::u32string_view line) {
  // For a line of spaces only, the search gives npos, and adding 1 wraps to 0: an empty line.
  return line.substr(0, line.find_last_not_of(U' ') + 1);
}

/// How many characters of a paragraph go on its first line.
std::size_t firstLineLength(std::u32string_view paragraph, const std::function<bool(std::u32string_view)>& fits) {
  std::size_t lastBreak = 0;
  for (std::size_t length = 1; length < paragraph.size(); ++length) {
    // Noted before the fit is tested, so the overflowing character can itself start the next line.
    // With room for four characters, "ab cd" overflows at "d" and breaks after the space, at 3.
    if (mayBreakBetween(paragraph[length - 1], paragraph[length])) lastBreak = length;
    if (!fits(trimmed(paragraph.substr(0, length + 1)))) return lastBreak > 0 ? lastBreak : length;
  }
  return paragraph.size();
}

}  // namespace

std::vector<std::u32string> breakLines(std::u32string_view text, double width,
                                       const std::function<double(std::u32string_view)>& measure) {
  const auto fits = [&](std::u32string_view line) { return width <= 0 || measure(line) <= width; };
  std::vector<std::u32string> lines;
  // `<=` gives an empty text one line, and a text ending in a line feed a last empty one.
  for (std::size_t start = 0; start <= text.size();) {
    std::u32string_view paragraph = text.substr(start, text.find(U'\n', start) - start);
    start += paragraph.size() + 1;
    do {
      const std::size_t length = firstLineLength(paragraph, fits);
      lines.emplace_back(trimmed(paragraph.substr(0, length)));
      paragraph.remove_prefix(length);
    } while (!paragraph.empty());
  }
  return lines;
}

}  // namespace engine
