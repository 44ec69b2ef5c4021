#pragma once

// Rows and JSON of the records, after their lists of fields (fields/Fields.h, and sqlite/Fields.h for the columns).
// Heavy to compile: include it from source files only.

#include <concepts>
#include <string>
#include <vector>

#include "game/db/Json.h"
#include "game/db/Records.h"
#include "sqlite/Fields.h"
#include "wire/Account.h"

namespace game {

/// The value of an enum that the stored word names; the first value for a word that it does not know.
template <class T>
T enumNamed(std::string_view name) {
  if constexpr (std::is_same_v<T, ItemType>) {
    return itemTypeNamed(name);
  } else {
    return fromName<T>(name).value_or(T{});
  }
}

}  // namespace game

namespace sqlite {

/// An enum is stored as its word.
template <class T>
requires std::is_enum_v<T>
struct Column<T> {
  static SqlValue write(T value) { return SqlValue(nameOf(value)); }
  static T read(const auto& row, std::string_view name) {
    return game::enumNamed<T>(row.template get<std::string>(name));
  }
};

}  // namespace sqlite

namespace game {

template <class Record>
Json sentJson(const Record& record);

namespace detail {

/// A record that lists its fields, which JSON carries as an object of them.
template <class T>
concept ListsFields = requires {
  T::fieldList();
};

template <class T>
inline constexpr bool isListOfRecords = false;
template <ListsFields T>
inline constexpr bool isListOfRecords<std::vector<T>> = true;

template <class Field>
using ValueOf = typename std::decay_t<Field>::Value;

template <class T>
bool isEmpty(const T& value) {
  if constexpr (std::equality_comparable<T>) {
    return value == T{};
  } else {
    return false;
  }
}

template <class T>
void put(Json& object, std::string_view name, const T& value, unsigned flags) {
  if (flags & fields::kOmitEmpty && isEmpty(value)) return;
  if constexpr (std::is_same_v<T, bool>) {
    object[name] = flags & fields::kFlagAsNumber ? Json(value ? 1 : 0) : Json(value);
  } else if constexpr (ListsFields<T>) {
    object[name] = sentJson(value);
  } else if constexpr (isListOfRecords<T>) {
    Json& list = object[name] = Json::array();
    for (const auto& record : value) list.push_back(sentJson(record));
  } else {
    object[name] = value;
  }
}

template <class T>
void put(Json& object, std::string_view name, const std::optional<T>& value, unsigned flags) {
  if (value) put(object, name, *value, flags);
}

/// The column whose JSON object holds some of the record's fields, if any does.
template <class Record>
std::string_view jsonColumnOf() {
  std::string_view column;
  fields::forEachField<Record>([&](const auto& field) {
    if (!field.jsonMember().empty()) column = field.column();
  });
  return column;
}

}  // namespace detail

/// The record that a row holds. A JSON column that cannot be read leaves all of its fields at their defaults.
template <class Record>
Record readRecord(const sqlite::Row& row) {
  Record record;
  const std::string_view jsonColumn = detail::jsonColumnOf<Record>();
  if (!jsonColumn.empty()) {
    const auto reader = [](const Json& object) {
      Record inColumn;
      fields::forEachField<Record>([&](const auto& field) {
        if (!field.jsonMember().empty()) readOptional(object, field.jsonMember(), inColumn.*field.member);
      });
      return inColumn;
    };
    record = decodeJson(row.get<std::string>(jsonColumn), reader).value_or(Record());
  }
  sqlite::readColumns(row, record);
  return record;
}

/// The columns that a write of these parts gives the row; a JSON column holds the members that the parts take.
template <class Record>
sqlite::Columns storedColumns(const Record& record, unsigned parts) {
  sqlite::Columns columns;
  sqlite::appendColumns(columns, record, parts);
  Json object = Json::object();
  fields::forEachField<Record>([&](const auto& field) {
    if (!field.jsonMember().empty() && field.has(parts)) {
      detail::put(object, field.jsonMember(), record.*field.member, field.flags);
    }
  });
  if (!object.empty()) columns.emplace_back(detail::jsonColumnOf<Record>(), toText(object));
  return columns;
}

namespace detail {

template <class T>
void readMember(const Json& json, std::string_view name, T& field, unsigned flags) {
  using namespace fields;
  const auto member = json.find(name);
  const bool given = member != json.end() && !member->is_null();
  if constexpr (std::is_same_v<T, std::string>) {
    if (flags & kScalarText) {
      field = given && member->is_primitive() ? (member->is_string() ? member->get<std::string>() : toText(*member))
                                              : std::string();
      return;
    }
  }
  if constexpr (std::is_same_v<T, std::optional<std::string>>) {
    if (flags & kJsonText) {
      if (given && !member->is_primitive()) throw MalformedJson("not a plain value");
      field = given ? std::optional(toText(*member)) : std::nullopt;
      return;
    }
  }
  if constexpr (std::is_same_v<T, int>) {
    if (flags & kLength) {
      if (given) field = static_cast<int>(member->get_ref<const Json::array_t&>().size());
      return;
    }
  }
  if constexpr (std::is_same_v<T, std::optional<std::vector<std::string>>>) {
    if (flags & kPointerIds) {
      if (!given) return;
      std::vector<std::string> ids;
      for (const Json& pointer : member->get_ref<const Json::array_t&>()) {
        if (!pointer.is_null()) readRequired(pointer, fields::wireName(&wire::Pointer::objectId), ids.emplace_back());
      }
      field = std::move(ids);
      return;
    }
  }
  if (flags & kRequired) {
    readRequired(json, name, field);
  } else {
    readOptional(json, name, field);
  }
}

}  // namespace detail

/// Reads the members that the record sends. A member flagged as required must be there; a refusable one with an amount
/// beyond what the field can hold is noted in `refused` with the reason, and the field keeps its value.
template <class Record>
void readSent(const Json& json, Record& record, std::vector<std::string>* refused = nullptr) {
  if (!json.is_object()) throw MalformedJson("not an object");
  fields::forEachField<Record>([&](const auto& field) {
    if (field.wire.empty()) return;
    if (!field.has(fields::kRefusable)) return detail::readMember(json, field.wire, record.*field.member, field.flags);
    auto value = record.*field.member;
    try {
      detail::readMember(json, field.wire, value, field.flags);
      record.*field.member = std::move(value);
    } catch (const OutOfRange& error) {
      if (refused) refused->push_back(std::string(field.wire) + " (" + error.what() + ")");
    }
  });
}

/// Reads a record that JSON carries as its members alone, as the records that the game shares with its server: a
/// specialisation of `JsonReader` for such a record derives from it.
template <class Record>
struct ListReader {
  static void read(const Json& value, Record& record) { readSent(value, record); }
};

/// The members that the record sends, as a JSON object.
template <class Record>
Json sentJson(const Record& record) {
  Json object = Json::object();
  fields::forEachField<Record>([&](const auto& field) {
    if (!field.wire.empty()) detail::put(object, field.wire, record.*field.member, field.flags);
  });
  return object;
}

}  // namespace game
