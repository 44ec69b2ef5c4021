/*
 * Escapes and unescapes text byte by byte, builds forms from it, and finds a link's host by
 * cutting away what surrounds it.
 */
#include "device/Url.h"

#include <charconv>

namespace device {
namespace {

bool isUpper(char letter) {
  return letter >= 'A' && letter <= 'Z';
}

bool standsForItself(char letter) {
  return isUpper(letter) || (letter >= 'a' && letter <= 'z') || (letter >= '0' && letter <= '9') || letter == '_';
}

}  // namespace

std::string urlEscape(std::string_view text) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string escaped;
  for (const char letter : text) {
    // A plain `char` may be negative and would index outside `kDigits`. Byte 0xE9 gives the digits
    // 14 and 9, so "%E9".
    const auto byte = static_cast<unsigned char>(letter);
    escaped += standsForItself(letter) ? std::string{letter} : std::string{'%', kDigits[byte / 16], kDigits[byte % 16]};
  }
  return escaped;
}

std::string urlUnescape(std::string_view text) {
  std::string plain;
  while (!text.empty()) {
    unsigned char byte = 0;
    // Both digits must be consumed: in "%4G" parsing stops after the 4, so "%" is copied and
    // reading goes on at "4".
    const bool isEscape = text.size() >= 3 && text[0] == '%' &&
                          std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
    plain += isEscape ? static_cast<char>(byte) : text[0];
    text.remove_prefix(isEscape ? 3 : 1);
  }
  return plain;
}

std::string formEncode(const Parameters& parameters) {
  std::string form;
  for (const auto& [name, value] : parameters) {
    if (!form.empty()) form += '&';
    form += urlEscape(name) + '=' + urlEscape(value);
  }
  return form;
}

std::string hostOf(std::string_view url) {
  const auto start = url.find("://");
  if (start == url.npos) return "";
  url.remove_prefix(start + 3);
  // The path goes before the user is sought, or an "@" in the path would be taken for the user's
  // end.
  url = url.substr(0, url.find_first_of("/?#"));
  if (const auto user = url.rfind('@'); user != url.npos) url.remove_prefix(user + 1);

  // An IPv6 host has colons of its own, so it ends at its bracket. If that is missing, `npos + 1`
  // is 0 and the host is empty.
  std::string host(url.substr(0, url.starts_with('[') ? url.find(']') + 1 : url.find(':')));
  for (char& letter : host) {
    if (isUpper(letter)) letter += 'a' - 'A';
  }
  return host;
}

bool isLoopback(std::string_view url) {
  const auto host = hostOf(url);
  return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

}  // namespace device
