#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sodium.h>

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

}  // namespace
}  // namespace backend
