#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "backend/Catalog.h"
#include "backend/Store.h"
#include "sqlite/Fields.h"

/// The JSON of an account is stored as its text.
template <>
struct sqlite::Column<nlohmann::json> {
  static SqlValue write(const nlohmann::json& value) { return {value.dump()}; }
  static nlohmann::json read(const auto& row, std::string_view name) {
    return nlohmann::json::parse(row.template get<std::string>(name));
  }
};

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

  /// The writes that take a column: the account's creation, and each save after a change.
  static constexpr unsigned kCreated = sqlite::field::kFirstPart;
  static constexpr unsigned kSaved = kCreated << 1U;

  static constexpr auto fieldList() {
    using sqlite::field::stored;
    return std::tuple{stored(&User::objectId, "objectId", kCreated),
                      stored(&User::username, "username", kCreated),
                      stored(&User::passwordHash, "passwordHash", kCreated),
                      stored(&User::facebookId, "facebookId", kCreated | kSaved),
                      stored(&User::createdAt, "createdAt", kCreated),
                      stored(&User::fields, "fields", kCreated | kSaved)};
  }
};

}  // namespace backend
