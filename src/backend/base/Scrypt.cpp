#include "backend/base/Scrypt.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstring>
#include <new>
#include <stdexcept>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace backend {
namespace {

constexpr std::size_t kWords = 16;  // in one 64-byte block of the Salsa20/8 core

// The 16 words of a block, in the order in which they are kept while hashing. With SSE2 each of the four rows of the
// state is a diagonal of the 4x4 matrix, so that a column round is four quarter rounds side by side and a row round
// needs the rows turned by one, two and three words.
#if defined(__SSE2__)
constexpr std::size_t kOrder[kWords] = {0, 5, 10, 15, 4, 9, 14, 3, 8, 13, 2, 7, 12, 1, 6, 11};
#else
constexpr std::size_t kOrder[kWords] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
#endif

std::uint32_t loadLittle(const unsigned char* bytes) {
  return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
         std::uint32_t{bytes[3]} << 24;
}

void storeLittle(std::uint32_t word, unsigned char* bytes) {
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<unsigned char>(word >> (8 * i));
}

#if defined(__SSE2__)

__m128i rotate(__m128i v, int bits) {
  return _mm_or_si128(_mm_slli_epi32(v, bits), _mm_srli_epi32(v, 32 - bits));
}

// Four quarter rounds side by side, on the columns, and the rows turned to stand where the next round wants them. With
// b and d swapped the same steps are the row round, and turn the rows back.
inline void halfRound(__m128i& a, __m128i& b, __m128i& c, __m128i& d) {
  b = _mm_xor_si128(b, rotate(_mm_add_epi32(a, d), 7));
  c = _mm_xor_si128(c, rotate(_mm_add_epi32(b, a), 9));
  d = _mm_xor_si128(d, rotate(_mm_add_epi32(c, b), 13));
  a = _mm_xor_si128(a, rotate(_mm_add_epi32(d, c), 18));
  b = _mm_shuffle_epi32(b, 0x93);
  c = _mm_shuffle_epi32(c, 0x4e);
  d = _mm_shuffle_epi32(d, 0x39);
}

// x = Salsa20/8(x), the state's four diagonals in a, b, c, d.
inline void salsa8(__m128i& a, __m128i& b, __m128i& c, __m128i& d) {
  const __m128i a0 = a, b0 = b, c0 = c, d0 = d;
  for (int round = 0; round < 8; round += 2) {
    halfRound(a, b, c, d);
    halfRound(a, d, c, b);
  }
  a = _mm_add_epi32(a, a0);
  b = _mm_add_epi32(b, b0);
  c = _mm_add_epi32(c, c0);
  d = _mm_add_epi32(d, d0);
}

// out = BlockMix(in ^ mix), mix optional; 2·r blocks each, none of them overlapping.
void blockMix(const std::uint32_t* in, const std::uint32_t* mix, std::uint32_t* out, std::size_t r) {
  const auto* source = reinterpret_cast<const __m128i*>(in);
  const auto* extra = reinterpret_cast<const __m128i*>(mix);
  auto* target = reinterpret_cast<__m128i*>(out);
  const std::size_t last = 4 * (2 * r - 1);
  __m128i a = _mm_load_si128(source + last), b = _mm_load_si128(source + last + 1),
          c = _mm_load_si128(source + last + 2), d = _mm_load_si128(source + last + 3);
  if (extra) {
    a = _mm_xor_si128(a, _mm_load_si128(extra + last));
    b = _mm_xor_si128(b, _mm_load_si128(extra + last + 1));
    c = _mm_xor_si128(c, _mm_load_si128(extra + last + 2));
    d = _mm_xor_si128(d, _mm_load_si128(extra + last + 3));
  }
  for (std::size_t i = 0; i < 2 * r; ++i) {
    const __m128i* block = source + 4 * i;
    a = _mm_xor_si128(a, _mm_load_si128(block));
    b = _mm_xor_si128(b, _mm_load_si128(block + 1));
    c = _mm_xor_si128(c, _mm_load_si128(block + 2));
    d = _mm_xor_si128(d, _mm_load_si128(block + 3));
    if (extra) {
      const __m128i* other = extra + 4 * i;
      a = _mm_xor_si128(a, _mm_load_si128(other));
      b = _mm_xor_si128(b, _mm_load_si128(other + 1));
      c = _mm_xor_si128(c, _mm_load_si128(other + 2));
      d = _mm_xor_si128(d, _mm_load_si128(other + 3));
    }
    salsa8(a, b, c, d);
    __m128i* place = target + 4 * (i / 2 + (i % 2) * r);
    _mm_store_si128(place, a);
    _mm_store_si128(place + 1, b);
    _mm_store_si128(place + 2, c);
    _mm_store_si128(place + 3, d);
  }
}

#else

constexpr std::uint32_t rotate(std::uint32_t word, int bits) {
  return word << bits | word >> (32 - bits);
}

void quarter(std::uint32_t* x, int a, int b, int c, int d) {
  x[b] ^= rotate(x[a] + x[d], 7);
  x[c] ^= rotate(x[b] + x[a], 9);
  x[d] ^= rotate(x[c] + x[b], 13);
  x[a] ^= rotate(x[d] + x[c], 18);
}

void salsa8(std::uint32_t* x) {
  std::uint32_t start[kWords];
  std::memcpy(start, x, sizeof start);
  for (int round = 0; round < 8; round += 2) {
    quarter(x, 0, 4, 8, 12);
    quarter(x, 5, 9, 13, 1);
    quarter(x, 10, 14, 2, 6);
    quarter(x, 15, 3, 7, 11);
    quarter(x, 0, 1, 2, 3);
    quarter(x, 5, 6, 7, 4);
    quarter(x, 10, 11, 8, 9);
    quarter(x, 15, 12, 13, 14);
  }
  for (std::size_t i = 0; i < kWords; ++i) x[i] += start[i];
}

void blockMix(const std::uint32_t* in, const std::uint32_t* mix, std::uint32_t* out, std::size_t r) {
  std::uint32_t x[kWords];
  const std::size_t last = kWords * (2 * r - 1);
  for (std::size_t w = 0; w < kWords; ++w) x[w] = in[last + w] ^ (mix ? mix[last + w] : 0);
  for (std::size_t i = 0; i < 2 * r; ++i) {
    for (std::size_t w = 0; w < kWords; ++w) x[w] ^= in[kWords * i + w] ^ (mix ? mix[kWords * i + w] : 0);
    salsa8(x);
    std::memcpy(out + kWords * (i / 2 + (i % 2) * r), x, sizeof x);
  }
}

#endif

// Memory for hashing. libsodium maps its memory afresh for each hash and unmaps it at the end, which costs about a
// fifth of a hash at the server's cost in the system's mapping, zeroing and freeing alone; a hashing thread keeps its
// own instead, up to `kMostKeptBytes`, and a larger hash maps its own and gives it back.
class Scratch {
public:
  Scratch() = default;
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  ~Scratch() {
    if (memory_) munmap(memory_, size_);
  }

  std::uint32_t* atLeast(std::size_t size) {
    if (size > size_) {
      if (memory_) munmap(memory_, size_);
      memory_ = nullptr;
      size_ = 0;
      void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      if (memory == MAP_FAILED) throw std::bad_alloc();
      madvise(memory, size, MADV_HUGEPAGE);  // fewer pages to walk through; a hint only
      memory_ = memory;
      size_ = size;
    }
    return static_cast<std::uint32_t*>(memory_);
  }

private:
  void* memory_ = nullptr;
  std::size_t size_ = 0;
};

// What a thread keeps: 2^15 blocks of 1 KiB and the three more that a hash needs, twice what the server's own cost
// takes, so that an old hash of a far greater cost does not hold its memory for good.
constexpr std::size_t kMostKeptBytes = ((std::size_t{1} << 15) + 3) * 1024;

// B = ROMix(B) over n blocks of 2·r 64-byte blocks, B in the kept order; v holds n + 2 of them.
void roMix(std::uint32_t* b, std::uint32_t* v, std::size_t n, std::size_t r) {
  const std::size_t words = 2 * r * kWords;
  std::uint32_t* x = v + n * words;
  std::uint32_t* t = x + words;
  std::memcpy(v, b, words * sizeof *b);
  for (std::size_t i = 0; i + 1 < n; ++i) blockMix(v + i * words, nullptr, v + (i + 1) * words, r);
  blockMix(v + (n - 1) * words, nullptr, x, r);
  for (std::size_t i = 0; i < n; ++i) {
    // The first word of the last 64-byte block, which kOrder keeps first.
    const std::size_t j = x[(2 * r - 1) * kWords] & (n - 1);
    blockMix(x, v + j * words, t, r);
    std::swap(x, t);
  }
  std::memcpy(b, x, words * sizeof *b);
}

}  // namespace

void scrypt(std::string_view password, std::string_view salt, int cost, int blockSize, int lanes,
            std::span<unsigned char> key) {
  if (cost < 1 || cost > 40 || blockSize < 1 || lanes < 1) throw std::invalid_argument("scrypt parameters");
  const std::size_t n = std::size_t{1} << cost, r = static_cast<std::size_t>(blockSize);
  const std::size_t laneBytes = 128 * r;
  std::vector<unsigned char> bytes(laneBytes * static_cast<std::size_t>(lanes));
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                        reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), 1,
                        EVP_sha256(), static_cast<int>(bytes.size()), bytes.data()) != 1) {
    throw std::runtime_error("scrypt failed");
  }
  const std::size_t scratchBytes = (n + 3) * laneBytes;
  thread_local Scratch kept;
  Scratch own;
  std::uint32_t* v = (scratchBytes <= kMostKeptBytes ? kept : own).atLeast(scratchBytes);
  std::uint32_t* lane = v + (n + 2) * laneBytes / 4;  // one more block, for the lane in the kept order
  for (std::size_t at = 0; at < bytes.size(); at += laneBytes) {
    for (std::size_t block = 0; block < 2 * r; ++block) {
      for (std::size_t w = 0; w < kWords; ++w) {
        lane[block * kWords + w] = loadLittle(&bytes[at + 64 * block + 4 * kOrder[w]]);
      }
    }
    roMix(lane, v, n, r);
    for (std::size_t block = 0; block < 2 * r; ++block) {
      for (std::size_t w = 0; w < kWords; ++w) {
        storeLittle(lane[block * kWords + w], &bytes[at + 64 * block + 4 * kOrder[w]]);
      }
    }
  }
  // Any block that the hash walked through tests a guess of the password for a fraction of the hash's cost.
  OPENSSL_cleanse(v, scratchBytes);
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), bytes.data(),
                        static_cast<int>(bytes.size()), 1, EVP_sha256(), static_cast<int>(key.size()),
                        key.data()) != 1) {
    throw std::runtime_error("scrypt failed");
  }
  OPENSSL_cleanse(bytes.data(), bytes.size());
}

}  // namespace backend
