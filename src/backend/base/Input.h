#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "backend/base/Message.h"

/// Reading what clients send. Whatever is missing or of the wrong type is refused.
namespace backend {

Json parseJson(std::string_view text);
Json parseObject(std::string_view text);

const Json& member(const Json& object, std::string_view name);
const Json& listOf(const Json& object, std::string_view name);
double numberOf(const Json& object, std::string_view name);

/// A text of one to `kLongestText` bytes.
std::string textOf(const Json& object, std::string_view name);
std::string textOf(const Parameters& form, std::string_view name);

/// A list of texts; an absent list is an empty one.
std::vector<std::string> textsOf(const Json& object, std::string_view name);

inline constexpr std::size_t kLongestText = 1024;

}  // namespace backend
