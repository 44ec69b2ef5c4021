#include <fmt/format.h>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <sodium.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "backend/base/Scrypt.h"
#include "backend/base/Secrets.h"

namespace backend {
namespace {

std::string hexOf(const std::vector<unsigned char>& bytes) {
  return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::vector<unsigned char> ours(const std::string& password, const std::string& salt, int cost, int r, int p,
                                std::size_t length) {
  std::vector<unsigned char> key(length);
  scrypt(password, salt, cost, r, p, key);
  return key;
}

TEST(Scrypt, GivesThePublishedKeysAndTheSameAsLibsodiumForTheServersOwnParameters) {
  struct Published {
    std::string password, salt;
    int cost, r, p;
    std::string key;
  };
  for (const auto& known : std::vector<Published>{
           {"", "", 4, 1, 1,
            "77d6576238657b203b19ca42c18a0497f16b4844e3074ae8dfdffa3fede21442fcd0069ded0948f8326a753a0fc81f17e8d3e0fb2"
            "e0d3628cf35e20c38d18906"},
           {"password", "NaCl", 10, 8, 16,
            "fdbabe1c9d3472007856e7190d01e9fe7c6ad7cbc8237830e77376634b3731622eaf30d92e22a3886ff109279d9830dac727afb9"
            "4a83ee6d8360cbdfa2cc0640"},
       }) {
    EXPECT_EQ(hexOf(ours(known.password, known.salt, known.cost, known.r, known.p, 64)), known.key)
        << known.password << " at 2^" << known.cost;
  }

  ASSERT_GE(sodium_init(), 0);
  struct Case {
    std::string password, salt;
    int cost, r;
  };
  // The server's own cost and block size first, then smaller and larger blocks, a cost that has grown the thread's
  // memory before a smaller one, and passwords of every length that a block of the hash's own treats apart.
  for (const auto& one : std::vector<Case>{{"correct horse", std::string(64, 'a'), 14, 8},
                                           {"", "salt", 14, 8},
                                           {std::string(200, 'x'), randomToken(), 12, 8},
                                           {"ünïcödé pässwörd", randomToken(), 3, 1},
                                           {"p", "s", 1, 2},
                                           {"rolls", randomToken(), 9, 16},
                                           {"wasabi", "", 11, 3}}) {
    std::vector<unsigned char> theirs(32);
    ASSERT_EQ(crypto_pwhash_scryptsalsa208sha256_ll(
                  reinterpret_cast<const std::uint8_t*>(one.password.data()), one.password.size(),
                  reinterpret_cast<const std::uint8_t*>(one.salt.data()), one.salt.size(), std::uint64_t{1} << one.cost,
                  one.r, 1, theirs.data(), theirs.size()),
              0);
    EXPECT_EQ(hexOf(ours(one.password, one.salt, one.cost, one.r, 1, 32)), hexOf(theirs))
        << one.password << " at 2^" << one.cost << ", r " << one.r;
  }
}

/// Where the process's writable memory holds `first` and then `second`, as 32-bit words side by side, apart from
/// `skipped`. It reads memory that was never handed to it, so the sanitizers look away.
__attribute__((no_sanitize("address", "undefined"))) int countPairs(std::uint32_t first, std::uint32_t second,
                                                                    const void* skipped) {
  constexpr std::uintptr_t kLargest = std::uintptr_t{1} << 30;  // a sanitizer's shadow, reserved and never used
  std::ifstream maps("/proc/self/maps");
  int found = 0;
  for (std::string line; std::getline(maps, line);) {
    std::uintptr_t from = 0, to = 0;
    char access[5] = {};
    if (std::sscanf(line.c_str(), "%lx-%lx %4s", &from, &to, access) != 3) continue;
    if (access[0] != 'r' || access[1] != 'w' || to - from > kLargest || line.find("[v") != std::string::npos) continue;
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the addresses are those of the process's own map.
    for (auto* word = reinterpret_cast<const volatile std::uint32_t*>(from);
         reinterpret_cast<std::uintptr_t>(word + 2) <= to; ++word) {
      if (word[0] == first && word[1] == second && word != skipped) ++found;
    }
  }
  return found;
}

std::size_t residentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * 4096;
}

TEST(Scrypt, LeavesNothingOfAPasswordInMemoryAndKeepsNoMoreThanTheServersOwnCostTakes) {
  const std::string password = "hunter2 but longer", salt = randomToken();
  ours(password, salt, 14, 8, 1, 32);
  // The first block that the hash walks through is the password's PBKDF2 with the salt, which tests a guess for next
  // to nothing. Its first word stays first in any order of a block's words, and the second is one of two.
  std::uint32_t words[16];
  ASSERT_EQ(PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                              reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), 1,
                              EVP_sha256(), sizeof words, reinterpret_cast<unsigned char*>(words)),
            1);
  EXPECT_EQ(countPairs(words[0], words[1], words) + countPairs(words[0], words[5], words), 0);

  // A hash of a far greater cost, which an old stored hash may name, gives its memory back.
  const std::size_t before = residentBytes();
  ours(password, salt, 17, 8, 1, 32);
  EXPECT_LT(residentBytes(), before + (std::size_t{32} << 20));
}

}  // namespace
}  // namespace backend
