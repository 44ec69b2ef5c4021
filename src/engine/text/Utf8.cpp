/*
 * Converts between UTF-8 bytes and code points, one character at a time and without keeping state.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace engine {

std::u32string decodeUtf8(std::string_view text) {
  constexpr char32_t kReplacement = 0xfffd;
  constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  std::u32string decoded;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    // The leading ones give the sequence length: 0 for ASCII, 1 for a stray continuation byte.
    const int length = std::countl_one(lead);
    char32_t code = lead & (0x7f >> length);
    int read = 1;
    // Stops before a byte that continues nothing, so the next character survives: E3 81 41 gives a
    // replacement and then "A".
    for (; read < length && i < text.size() && (text[i] & 0xc0) == 0x80; ++read) code = code << 6 | (text[i++] & 0x3f);
    // The length is checked before it indexes the table, which turns away overlong forms such as
    // C0 80.
    const bool isWhole =
        length == 0 || (length >= 2 && length <= 4 && read == length && code >= kSmallestOfLength[length]);
    const bool isCharacter = code <= 0x10ffff && (code < 0xd800 || code > 0xdfff);
    decoded += isWhole && isCharacter ? code : kReplacement;
  }
  return decoded;
}

std::string encodeUtf8(std::u32string_view text) {
  constexpr unsigned kLead[] = {0, 0xc0, 0xe0, 0xf0};
  std::string encoded;
  for (const char32_t code : text) {
    // Counts the continuation bytes: U+3042 needs two and becomes E3 81 82.
    const int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    encoded += static_cast<char>(kLead[following] | code >> 6 * following);
    for (int i = following - 1; i >= 0; --i) encoded += static_cast<char>(0x80 | (code >> 6 * i & 0x3f));
  }
  return encoded;
}

}  // namespace engine
