#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "backend/base/Message.h"

/// Reading what clients send. Whatever is missing or of the wrong type is refused.
namespace backend {

Json parseJson(std::string_view text);
Json parseObject(std::string_view text);

const Json& member(const Json& object, const char* name);
const Json& listOf(const Json& object, const char* name);
double numberOf(const Json& object, const char* name);

/// A text of one to `kLongestText` bytes.
std::string textOf(const Json& object, const char* name);
std::string textOf(const Parameters& form, const char* name);

/// A list of texts; an absent list is an empty one.
std::vector<std::string> textsOf(const Json& object, const char* name);

inline constexpr std::size_t kLongestText = 1024;

}  // namespace backend
