/*
 * Draws random numbers from OpenSSL and cuts them down to a range or to hex digits.
 */
#include "device/Crypto.h"

#include <openssl/rand.h>

#include <stdexcept>
#include <string_view>

namespace device {
namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";

}  // namespace

std::string SecureRandom::hex(std::size_t digits) {
  std::string text(digits, '0');
  // Sixteen divides the 2^64 values of `next` evenly, so no digit is likelier than another.
  for (char& digit : text) digit = kHexDigits[below(16)];
  return text;
}

int SecureRandom::below(int limit) {
  return static_cast<int>(next() % limit);
}

std::uint64_t SystemRandom::next() {
  std::uint64_t bits = 0;
  if (RAND_bytes(reinterpret_cast<unsigned char*>(&bits), sizeof bits) != 1) {
    throw std::runtime_error("This system offers no secure random numbers.");
  }
  return bits;
}

}  // namespace device
