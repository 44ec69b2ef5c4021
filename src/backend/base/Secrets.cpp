#include "backend/base/Secrets.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>

#include "backend/base/Scrypt.h"
#include "backend/base/Text.h"

namespace backend {
namespace {

using Bytes = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

constexpr int kScryptBlockSize = 8;
// Under 1 GiB of memory for each hash: 512 MiB at the most.
constexpr int kMostScryptCost = 19;
// A salt is a random token.
constexpr std::size_t kSaltLength = 2 * SHA256_DIGEST_LENGTH;

std::string hex(const Bytes& bytes) {
  return fmt::format("{:02x}", fmt::join(bytes, ""));
}

const unsigned char* bytesOf(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

// The server's memory for a hash is kept by each hashing thread, which the common libraries do not offer (see
// Scrypt.cpp).
std::string scryptHash(std::string_view password, int cost, std::string_view salt) {
  if (cost < 1 || cost > kMostScryptCost) throw std::runtime_error("scrypt failed");
  Bytes key;
  backend::scrypt(password, salt, cost, kScryptBlockSize, 1, key);
  return fmt::format("scrypt${}${}${}", cost, salt, hex(key));
}

}  // namespace

std::string randomToken() {
  Bytes bytes;
  if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("no source of random numbers");
  return hex(bytes);
}

std::string digest(std::string_view token) {
  Bytes bytes;
  SHA256(bytesOf(token), token.size(), bytes.data());
  return hex(bytes);
}

std::string hashPassword(std::string_view password, int cost) {
  return scryptHash(password, cost, randomToken());
}

bool passwordMatches(std::string_view password, const std::optional<std::string>& hash, int cost) {
  if (!hash) {
    scryptHash(password, cost, std::string(kSaltLength, '0'));
    return false;
  }
  const auto pieces = split(*hash, '$');
  return pieces.size() == 4 && sameSecret(scryptHash(password, std::stoi(pieces[1]), pieces[2]), *hash);
}

bool sameSecret(std::string_view left, std::string_view right) {
  return left.size() == right.size() && CRYPTO_memcmp(left.data(), right.data(), left.size()) == 0;
}

}  // namespace backend
