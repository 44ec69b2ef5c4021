#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace backend {

/// 256 bits that nobody can guess, as hex digits.
std::string randomToken();

/// What is stored in place of a token, so that a copy of the database opens no session.
std::string digest(std::string_view token);

/// A salted scrypt hash of 2^`cost` rounds. It names its own cost and salt.
std::string hashPassword(std::string_view password, int cost);

/// Without a hash, spends the work of 2^`cost` rounds all the same and refuses, so that the time taken does not tell
/// which user names exist.
bool passwordMatches(std::string_view password, const std::optional<std::string>& hash, int cost);

/// Compares in a time that does not tell where the two differ.
bool sameSecret(std::string_view left, std::string_view right);

}  // namespace backend
