#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace backend {

/// The scrypt key of `password` and `salt` over 2^`cost` blocks of 128·`blockSize` bytes, in `lanes` lanes, filling
/// `key`. The memory it walks through belongs to the calling thread and is kept for its next hash.
void scrypt(std::string_view password, std::string_view salt, int cost, int blockSize, int lanes,
            std::span<unsigned char> key);

}  // namespace backend
