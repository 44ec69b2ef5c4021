#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace backend {

/// The pieces between the separators, without the empty ones.
std::vector<std::string> split(std::string_view text, char separator);

}  // namespace backend
