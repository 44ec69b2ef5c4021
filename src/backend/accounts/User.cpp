#include "backend/accounts/User.h"

#include <algorithm>
#include <cmath>

#include "backend/base/Input.h"

namespace backend {
namespace {

constexpr std::size_t kLongestList = 2000;
constexpr int kHighestDishLevel = 1000;
/// Up to here a double holds every whole number.
constexpr double kLargestAmount = 9e15;

using Shape = bool (*)(const Json&);

bool isAmount(const Json& value) {
  return value.is_number() && std::abs(value.get<double>()) <= kLargestAmount;
}

/// Other players' games read it and reckon prices from it, and one level that they cannot read spoils their whole list.
bool isLevel(const Json& value) {
  return value.is_number() && value >= 0 && value <= kHighestDishLevel;
}

bool isText(const Json& value) {
  return value.is_string() && value.get_ref<const std::string&>().size() <= kLongestText;
}

bool isVersion(const Json& value) {
  return isAmount(value) || isText(value);
}

bool isFlag(const Json& value) {
  return value.is_boolean() || value == 0 || value == 1;
}

/// An object of exactly these members.
bool isRecord(const Json& value, std::initializer_list<std::pair<const char*, Shape>> members) {
  return value.is_object() && value.size() == members.size() && std::ranges::all_of(members, [&](const auto& member) {
           return value.contains(member.first) && member.second(value[member.first]);
         });
}

bool isPointer(const Json& value) {
  return isRecord(value, {{"__type", isText}, {"className", isText}, {"objectId", isText}});
}

bool isStock(const Json& value) {
  return isRecord(value, {{"id", isText}, {"q", isAmount}, {"inUse", isFlag}});
}

bool isDecoration(const Json& value) {
  return isRecord(value, {{"itemId", isText}, {"inUse", isFlag}});
}

bool isDishLevel(const Json& value) {
  return isRecord(value, {{"objectId", isText}, {"level", isLevel}});
}

template <Shape isEntry>
bool isListOf(const Json& value) {
  return value.is_array() && value.size() <= kLongestList && std::ranges::all_of(value, isEntry);
}

constexpr std::pair<std::string_view, Shape> kWritableFields[] = {
    {"coin", isAmount},
    {"diamond", isAmount},
    {"palPoint", isAmount},
    {"userXp", isAmount},
    {"fridgeCap", isAmount},
    {"learnedSushi", isListOf<isPointer>},
    {"ownedIngredient", isListOf<isStock>},
    {"ownedDeco", isListOf<isDecoration>},
    {"sushiLevel", isListOf<isDishLevel>},
    {"dailyRewards", isListOf<isAmount>},
    {"collectedInviteRewards", isListOf<isText>},
    {"currentVersion", isVersion},
    {"deviceId", isText},
    {"firstName", isText},
    {"lastName", isText},
    {"email", isText},
};

Shape shapeOf(const std::string& field) {
  for (const auto& [name, shape] : kWritableFields) {
    if (name == field) return shape;
  }
  throw Refusal(ErrorCode::invalidField, field + " cannot be written");
}

Json incremented(const Json& stored, double amount) {
  const double sum = (stored.is_null() ? 0 : stored.get<double>()) + amount;
  const bool whole = std::abs(sum) <= kLargestAmount && sum == std::floor(sum);
  return whole ? Json(static_cast<std::int64_t>(sum)) : Json(sum);
}

Json withAdded(Json stored, const Json& additions) {
  if (stored.is_null()) stored = Json::array();
  for (const Json& addition : additions) {
    if (stored.size() > kLongestList) break;  // It will be refused; searching on would only take time.
    if (std::find(stored.begin(), stored.end(), addition) == stored.end()) stored.push_back(addition);
  }
  return stored;
}

Json changed(const Json& stored, const Json& change) {
  if (!change.is_object()) return change;
  const std::string operation = textOf(change, "__op");
  if (operation == "Increment" && (stored.is_null() || stored.is_number())) {
    return incremented(stored, numberOf(change, "amount"));
  }
  if (operation == "AddUnique" && (stored.is_null() || stored.is_array())) {
    return withAdded(stored, listOf(change, "objects"));
  }
  throw Refusal(ErrorCode::wrongType, operation + " does not apply here");
}

}  // namespace

User User::fromRow(const Row& row) {
  User user;
  sqlite::readColumns(row, user);
  return user;
}

User User::fromChef(const Chef& chef, const Catalog& catalog) {
  User user{.objectId = chef.objectId, .facebookId = chef.facebookId};
  user.fields = {{"firstName", chef.firstName}, {"lastName", chef.lastName}, {"userXp", chef.userXp}};
  for (const auto& [imgName, level] : chef.dishes) {
    const Json* dish = catalog.findDish("imgName", imgName);
    if (!dish) continue;
    user.fields["learnedSushi"].push_back({{"objectId", dish->at("objectId")}});
    user.fields["sushiLevel"].push_back({{"objectId", dish->at("objectId")}, {"level", level}});
  }
  return user;
}

void User::apply(const Json& changes) {
  for (const auto& [field, change] : changes.items()) {
    const Shape fits = shapeOf(field);
    Json& value = fields[field];
    value = changed(value, change);
    if (!fits(value)) throw Refusal(ErrorCode::wrongType, field + " has the wrong shape");
  }
}

double User::experience() const {
  return fields.value("userXp", 0.0);
}

Json User::publicRecord() const {
  Json record = {{"objectId", objectId}, {"userXp", fields.value("userXp", Json(0))}};
  if (facebookId) record["facebookId"] = *facebookId;
  for (const char* field : {"firstName", "lastName"}) {
    if (fields.contains(field)) record[field] = fields[field];
  }
  return record;
}

}  // namespace backend
