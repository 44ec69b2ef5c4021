#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "backend/Catalog.h"
#include "backend/Store.h"

namespace backend {

/// An account.
struct User {
  static User fromRow(const Row& row);

  /// A chef as the account that a player with the same dishes would have.
  static User fromChef(const Chef& chef, const Catalog& catalog);

  /// Applies plain values, "Increment" and "AddUnique". Refuses a field that players may not write, and a value of
  /// the wrong shape.
  void apply(const Json& changes);

  /// The experience that the game reported, 0 before any.
  double experience() const;

  /// All that other players may see of the account.
  Json publicRecord() const;

  std::string objectId;
  std::string username;
  std::optional<std::string> passwordHash;
  std::optional<std::string> facebookId;
  std::int64_t createdAt = 0;
  Json fields = Json::object();
};

}  // namespace backend
