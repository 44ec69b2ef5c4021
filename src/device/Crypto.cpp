#include "device/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace device {
namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";

}  // namespace

std::string md5Hex(std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned size = 0;
  if (EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr) != 1) {
    throw std::runtime_error("This system offers no MD5 digest.");
  }
  std::string hex;
  for (unsigned index = 0; index < size; ++index) {
    hex += kHexDigits[digest[index] / 16];
    hex += kHexDigits[digest[index] % 16];
  }
  return hex;
}

std::string SecureRandom::hex(std::size_t digits) {
  std::string text(digits, '0');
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
