#pragma once

#include <map>
#include <string>
#include <string_view>

namespace device {

using Parameters = std::map<std::string, std::string>;

/// Writes every byte but letters, digits and "_" as "%" and two hex digits.
std::string urlEscape(std::string_view text);

/// Undoes `urlEscape`. A "%" without two hex digits stands for itself.
std::string urlUnescape(std::string_view text);

/// "name=value&name=value", escaped, for a query or a form body.
std::string formEncode(const Parameters& parameters);

/// The host of a link in lower case, without user and port; empty when it has none.
std::string hostOf(std::string_view url);

/// True for a link to this very machine.
bool isLoopback(std::string_view url);

}  // namespace device
