#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Bytes that are no UTF-8 become the replacement character.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

}  // namespace engine
