/*
 * Decides what a game may write to an account's `fields` and what each viewer gets to see of them.
 * For a write, `User::apply` takes every change through `shapeOf`, which refuses unwritable names,
 * then `changed`, which works out the new value, then `fits`, which checks that value. For a read,
 * `addMembers` picks members by their `seen` flags, and `helperRecord` extends `publicRecord` with
 * catalog dishes. `fromChef` fills `fields` directly, without these checks.
 */
#include "backend/accounts/User.h"

#include <algorithm>
#include <cmath>

#include "backend/base/Input.h"
#include "wire/GameData.h"

namespace backend {
namespace {

using wire::Shape;

/// The id of a dish, as a pointer to it names it.
constexpr std::string_view kDishId = fields::wireName(&wire::Pointer::objectId);

constexpr std::size_t kLongestList = 2000;
/// Up to here a double holds every whole number.
constexpr double kLargestAmount = 9e15;

using Check = bool (*)(const Json&);

// Negative and fractional numbers pass; only the magnitude is limited.
bool isAmount(const Json& value) {
  return value.is_number() && std::abs(value.get<double>()) <= kLargestAmount;
}

/// Other players' games read it and reckon prices from it, and one level that they cannot read spoils their whole list.
bool isLevel(const Json& value) {
  return value.is_number() && value >= 0 && value <= wire::kHighestDishLevel;
}

// Counts bytes, not characters. An empty text passes here, though `textOf` would refuse it.
bool isText(const Json& value) {
  return value.is_string() && value.get_ref<const std::string&>().size() <= kLongestText;
}

bool isVersion(const Json& value) {
  return isAmount(value) || isText(value);
}

// Numbers are accepted beside true and false, which JSON does not treat as equal to 1 and 0.
bool isFlag(const Json& value) {
  return value.is_boolean() || value == 0 || value == 1;
}

/// A value that a field of that type and those flags can hold.
template <class T>
bool fitsField(const Json& value, unsigned flags) {
  if constexpr (std::is_same_v<T, std::string>) {
    return isText(value);
  } else if constexpr (std::is_same_v<T, bool>) {
    // Has to precede the arithmetic case, because `bool` is an arithmetic type too.
    return isFlag(value);
  } else {
    static_assert(std::is_arithmetic_v<T>);
    return (flags & wire::kDishLevel) != 0 ? isLevel(value) : isAmount(value);
  }
}

/// An object of exactly the record's members.
template <class Record>
bool isRecordOf(const Json& value) {
  // Equal size plus every field found means that no foreign member can hide in the object.
  bool fits = value.is_object() && value.size() == std::tuple_size_v<decltype(Record::fieldList())>;
  fields::forEachField<Record>([&](const auto& field) {
    using T = typename std::decay_t<decltype(field)>::Value;
    const auto member = value.find(field.wire);
    // `fits` comes first so that, once a check has failed or a member is missing, the iterator is
    // not dereferenced; the loop itself cannot stop early.
    fits = fits && member != value.end() && fitsField<T>(*member, field.flags);
  });
  return fits;
}

template <Check isEntry>
bool isListOf(const Json& value) {
  return value.is_array() && value.size() <= kLongestList && std::ranges::all_of(value, isEntry);
}

bool fits(Shape shape, const Json& value) {
  switch (shape) {
    case Shape::kept: return false;
    case Shape::amount: return isAmount(value);
    case Shape::version: return isVersion(value);
    case Shape::text: return isText(value);
    case Shape::dishPointers: return isListOf<isRecordOf<wire::Pointer>>(value);
    case Shape::stocks: return isListOf<isRecordOf<wire::OwnedIngredient>>(value);
    case Shape::decorations: return isListOf<isRecordOf<wire::OwnedDeco>>(value);
    case Shape::dishLevels: return isListOf<isRecordOf<wire::SushiLevel>>(value);
    case Shape::amounts: return isListOf<isAmount>(value);
    case Shape::texts: return isListOf<isText>(value);
  }
  return false;
}

/// What a list or an amount holds while the account has none.
Json emptyOf(Shape shape) {
  // Anything but an amount becomes an empty list, so `shownWhenAbsent` suits only amounts and
  // lists.
  return shape == Shape::amount ? Json(0) : Json::array();
}

/// Adds the members of the account that those in `seen` see.
void addMembers(Json& record, const Json& fields, unsigned seen) {
  for (const wire::AccountMember& member : wire::kAccountMembers) {
    if (!(member.seen & seen)) continue;
    const auto value = fields.find(member.name);
    if (value != fields.end()) {
      record[member.name] = *value;
    } else if (member.shownWhenAbsent) {
      record[member.name] = emptyOf(member.shape);
    }
  }
}

/// What a game may write to a member.
Shape shapeOf(const std::string& name) {
  // A `kept` member is refused just like an unknown name.
  for (const wire::AccountMember& member : wire::kAccountMembers) {
    if (member.name == name && member.shape != Shape::kept) return member.shape;
  }
  throw Refusal(ErrorCode::invalidField, name + " cannot be written");
}

Json incremented(const Json& stored, double amount) {
  const double sum = (stored.is_null() ? 0 : stored.get<double>()) + amount;
  // Whole sums are stored as integers: 1.5 + 1.5 gives 3, not 3.0. The limit is tested before the
  // cast, which could otherwise overflow; a larger sum stays a double and `fits` then refuses it.
  const bool whole = std::abs(sum) <= kLargestAmount && sum == std::floor(sum);
  return whole ? Json(static_cast<std::int64_t>(sum)) : Json(sum);
}

// Entries are compared whole, so the same dish at levels 1 and 2 counts as two entries. Duplicates
// within `additions` are dropped as well.
Json withAdded(Json stored, const Json& additions) {
  if (stored.is_null()) stored = Json::array();
  for (const Json& addition : additions) {
    // Stops above the limit, not at it: with 2000 entries a duplicate still passes, while a new
    // entry makes 2001 and lets `fits` refuse the list.
    if (stored.size() > kLongestList) break;  // It will be refused; searching on would only take time.
    if (std::find(stored.begin(), stored.end(), addition) == stored.end()) stored.push_back(addition);
  }
  return stored;
}

// Anything but an object replaces the stored value outright; an object is always read as an
// operation. A null `stored` stands for a member not yet written and counts as 0 or an empty list.
Json changed(const Json& stored, const Json& change) {
  if (!change.is_object()) return change;
  using namespace wire::change;
  const std::string operation = textOf(change, kOperation);
  if (operation == kIncrement && (stored.is_null() || stored.is_number())) {
    return incremented(stored, numberOf(change, kAmount));
  }
  if (operation == kAddUnique && (stored.is_null() || stored.is_array())) {
    return withAdded(stored, listOf(change, kObjects));
  }
  throw Refusal(ErrorCode::wrongType, operation + " does not apply here");
}

}  // namespace

User User::fromChef(const Chef& chef, const Catalog& catalog) {
  User user{.objectId = chef.objectId, .facebookId = chef.facebookId};
  Json& fields = user.fields;
  fields[accountMember("firstName")] = chef.firstName;
  fields[accountMember("lastName")] = chef.lastName;
  fields[accountMember("userXp")] = chef.userXp;
  for (const auto& [imgName, level] : chef.dishes) {
    const Json* dish = catalog.findDish(wire::dish::kImgName, imgName);
    // Skipping before both lists are touched keeps `learnedSushi` and `sushiLevel` in step.
    if (!dish) continue;
    // The id alone: a helper card shows the catalog's dish in its place.
    const Json& dishId = dish->at(wire::dish::kObjectId);
    fields[accountMember("learnedSushi")].push_back({{kDishId, dishId}});
    fields[accountMember("sushiLevel")].push_back(shown(wire::SushiLevel{dishId.get<std::string>(), level}));
  }
  return user;
}

// A refusal may come after earlier changes are already in `fields`. `Accounts` writes the user
// only once this returns, so a refused request stores none of them.
void User::apply(const Json& changes) {
  for (const auto& [field, change] : changes.items()) {
    const Shape shape = shapeOf(field);
    // Creates a null when the member is absent, which is why `shapeOf` has to accept the name
    // first.
    Json& value = fields[field];
    value = changed(value, change);
    // Checks the result rather than the change, since a small increment or addition can push a
    // stored value over its limit.
    if (!fits(shape, value)) throw Refusal(ErrorCode::wrongType, field + " has the wrong shape");
  }
}

double User::experience() const {
  // The default is a double so that `value` returns one even where an integer is stored.
  return fields.value(accountMember("userXp"), 0.0);
}

// The user name stays out, as the column is not marked `kPublic`; it is the player's invite code.
Json User::publicRecord() const {
  Json record = shown(*this, view::kPublic);
  addMembers(record, fields, wire::seen::kByOthers);
  return record;
}

Json User::helperRecord(const Catalog& catalog) const {
  Json record = publicRecord();
  addMembers(record, fields, wire::seen::kOnHelperCards);
  // Replaces the bare pointers that the record may hold, and leaves an empty list when no dish is
  // known.
  Json& learned = record[accountMember("learnedSushi")] = Json::array();
  for (const Json* dish : learnedDishes(catalog)) learned.push_back(*dish);
  return record;
}

// The pointers lead into `catalog` and are good only as long as it is. Ids that it lacks are
// skipped; the others keep the order in which they were learned.
std::vector<const Json*> User::learnedDishes(const Catalog& catalog) const {
  std::vector<const Json*> dishes;
  for (const Json& pointer : fields.value(accountMember("learnedSushi"), Json::array())) {
    if (const Json* dish = catalog.findDish(wire::dish::kObjectId, pointer[kDishId])) dishes.push_back(dish);
  }
  return dishes;
}

}  // namespace backend
