#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "backend/Catalog.h"
#include "backend/Records.h"
#include "wire/Account.h"

namespace backend {

/// Who sees a column of an account: its owner, signed in, and others. It is part of how JSON shows the field.
namespace view {
inline constexpr unsigned kOwn = show::kGraphDate << 1U;
inline constexpr unsigned kPublic = kOwn << 1U;
}  // namespace view

using wire::accountMember;

/// An account.
struct User {
  /// A chef as the account that a player with the same dishes would have.
  static User fromChef(const Chef& chef, const Catalog& catalog);

  /// Applies plain values, "Increment" and "AddUnique". Refuses a field that players may not write, and a value of
  /// the wrong shape.
  void apply(const Json& changes);

  /// The experience that the game reported, 0 before any.
  double experience() const;

  /// All that other players may see of the account.
  Json publicRecord() const;
  /// The public record with what a helper's card shows, the dishes learned as the catalog has them.
  Json helperRecord(const Catalog& catalog) const;
  /// The catalog's dishes among those that the player learned.
  std::vector<const Json*> learnedDishes(const Catalog& catalog) const;

  /// What its owner sees of the account, without the account's own fields.
  Json ownRecord() const { return shown(*this, view::kOwn); }

  std::string objectId;
  std::string username;
  std::optional<std::string> passwordHash;
  std::optional<std::string> facebookId;
  std::int64_t createdAt = 0;
  /// The members of `wire::kAccountMembers` that the account has and games write.
  Json fields = Json::object();

  /// The writes that take a column: the account's creation, and each save after a change.
  static constexpr unsigned kCreated = part::kInserted;
  static constexpr unsigned kSaved = part::kUpdated;

  /// The experience, kept beside the fields for the queries of helpers.
  static constexpr auto experienceColumn() { return fields::computed(&User::experience, "userXp", kCreated | kSaved); }

  static constexpr auto fieldList() {
    using namespace fields;
    using namespace view;
    return std::tuple{
        fields::Field(&User::objectId, "objectId", accountMember("objectId"), kCreated | kOwn | kPublic),
        fields::Field(&User::username, "username", accountMember("username"), kCreated | kOwn),
        stored(&User::passwordHash, "passwordHash", kCreated),
        fields::Field(&User::facebookId, "facebookId", accountMember("facebookId"), kCreated | kSaved | kOwn | kPublic),
        fields::Field(&User::createdAt, "createdAt", accountMember("createdAt"), kCreated | kOwn | show::kRecordDate),
        stored(&User::fields, "fields", kCreated | kSaved),
        experienceColumn()};
  }
};

}  // namespace backend
