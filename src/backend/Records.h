#pragma once

// The server's records list their fields once, in `fieldList()` (fields/Fields.h): the column of each, and the name
// under which JSON shows it. The store reads and writes rows after that list, and `shown` gives the JSON.

#include <optional>
#include <type_traits>

#include "backend/Store.h"
#include "backend/base/Dates.h"
#include "backend/base/Message.h"

namespace backend {

/// How JSON shows a field, in its flags.
namespace show {
/// A time in seconds, as `recordDate` gives it.
inline constexpr unsigned kRecordDate = fields::kFirstShown;
/// A time in seconds, as `graphDate` gives it.
inline constexpr unsigned kGraphDate = kRecordDate << 1U;
/// Every field that has a name in JSON.
inline constexpr unsigned kAll = ~0U;
}  // namespace show

namespace detail {

template <class T>
void putShown(Json& object, std::string_view name, const T& value, unsigned flags) {
  if constexpr (std::is_same_v<T, std::int64_t>) {
    if (flags & show::kRecordDate) return void(object[name] = recordDate(value));
    if (flags & show::kGraphDate) return void(object[name] = graphDate(value));
  }
  object[name] = value;
}

template <class T>
void putShown(Json& object, std::string_view name, const std::optional<T>& value, unsigned flags) {
  if (value) putShown(object, name, *value, flags);
}

}  // namespace detail

/// The record's fields that have a name in JSON and one of the flags in `views`, as an object. An absent value is left
/// out.
template <class Record>
Json shown(const Record& record, unsigned views = show::kAll) {
  Json object = Json::object();
  fields::forEachField<Record>([&](const auto& field) {
    if (field.wire.empty() || (views != show::kAll && !field.has(views))) return;
    detail::putShown(object, field.wire, record.*field.member, field.flags);
  });
  return object;
}

}  // namespace backend
