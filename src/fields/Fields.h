#pragma once

// A record lists its fields once, in `static constexpr auto fieldList()`: each member with the name under which it is
// stored and the name under which it is sent. Reading a row, writing one and the record's JSON follow from that list,
// so that a new field is one line of it. This names the fields alone; `sqlite/Fields.h` binds them to columns, and
// each side reads and writes JSON after them.

#include <string_view>
#include <tuple>
#include <type_traits>

namespace fields {

// What a field's flags say, every bit of them handed out here: those below `kFirstPart` say how any record reads and
// writes a field, and each range above them belongs to one use, whose bits are counted from the range's first.

/// A column that repeats another field for the sake of queries: it is written and never read.
inline constexpr unsigned kCopy = 1U << 0U;
/// A member that the JSON object must have.
inline constexpr unsigned kRequired = 1U << 1U;
/// Left out of a JSON object while it holds its type's empty value.
inline constexpr unsigned kOmitEmpty = 1U << 2U;
/// A flag that JSON carries as 1 or 0.
inline constexpr unsigned kFlagAsNumber = 1U << 3U;
/// A number or a text, kept as text.
inline constexpr unsigned kScalarText = 1U << 4U;
/// Any value but an object or a list, kept as its JSON text.
inline constexpr unsigned kJsonText = 1U << 5U;
/// A list, of which the record keeps the length.
inline constexpr unsigned kLength = 1U << 6U;
/// A list of references to objects, of which the record keeps the `objectId`s.
inline constexpr unsigned kPointerIds = 1U << 7U;
/// A number beyond what the record can hold leaves the field as it is and is noted, and the rest is read.
inline constexpr unsigned kRefusable = 1U << 8U;
/// From here up to `kFirstCheck`: which of a record's writes take the field, as the saved game (`game::part`) and the
/// server's store (`backend::part`) each name their own.
inline constexpr unsigned kFirstPart = 1U << 12U;
/// From here up to `kFirstShown`: what the server holds a value that a game writes to (`wire::kDishLevel`).
inline constexpr unsigned kFirstCheck = 1U << 20U;
/// From here on: how the server shows a field in JSON (`backend::show`).
inline constexpr unsigned kFirstShown = 1U << 24U;

template <class Record, class T>
struct Field {
  using Value = T;

  constexpr Field(T Record::*member, std::string_view stored, std::string_view wire = {}, unsigned flags = 0)
      : member(member), stored(stored), wire(wire), flags(flags) {}

  constexpr bool has(unsigned flag) const { return (flags & flag) != 0; }
  /// The column that holds the field.
  constexpr std::string_view column() const { return stored.substr(0, stored.find('.')); }
  /// The member of the JSON object that the column holds, or nothing when the field has a column of its own.
  constexpr std::string_view jsonMember() const {
    const auto dot = stored.find('.');
    return dot == std::string_view::npos ? std::string_view() : stored.substr(dot + 1);
  }
  constexpr bool hasOwnColumn() const { return !stored.empty() && jsonMember().empty(); }

  T Record::*member;
  /// The column, or "column.member" for a member of a JSON object in a column; empty for a field that is not stored.
  std::string_view stored;
  /// The member of the backend's JSON; empty for a field that is not sent.
  std::string_view wire;
  unsigned flags;
};

/// A field that is stored and not sent.
template <class Record, class T>
constexpr Field<Record, T> stored(T Record::*member, std::string_view name, unsigned flags = 0) {
  return {member, name, {}, flags};
}

/// A field that is sent and not stored.
template <class Record, class T>
constexpr Field<Record, T> sent(T Record::*member, std::string_view name, unsigned flags = 0) {
  return {member, {}, name, flags};
}

/// A field that is stored and sent under the same name.
template <class Record, class T>
constexpr Field<Record, T> storedAndSent(T Record::*member, std::string_view name, unsigned flags = 0) {
  return {member, name, name, flags};
}

/// A column whose value the record computes, for the sake of queries: it is written beside the fields and never read,
/// and neither JSON nor `forEachField` sees it.
template <class Record, class T>
struct Computed {
  constexpr Computed(T (Record::*compute)() const, std::string_view stored, unsigned flags = 0)
      : compute(compute), stored(stored), flags(flags) {}

  constexpr bool has(unsigned flag) const { return (flags & flag) != 0; }
  T of(const Record& record) const { return (record.*compute)(); }

  T (Record::*compute)() const;
  /// The column.
  std::string_view stored;
  unsigned flags;
};

/// A column whose value the record computes.
template <class Record, class T>
constexpr Computed<Record, T> computed(T (Record::*compute)() const, std::string_view column, unsigned flags = 0) {
  return {compute, column, flags};
}

namespace detail {
template <class Field>
inline constexpr bool isComputed = false;
template <class Record, class T>
inline constexpr bool isComputed<Computed<Record, T>> = true;

template <bool computed>
constexpr void forEachOfKind(const auto& list, auto&& visit) {
  std::apply(
      [&](const auto&... field) {
        const auto visitOne = [&](const auto& one) {
          if constexpr (isComputed<std::decay_t<decltype(one)>> == computed) visit(one);
        };
        (visitOne(field), ...);
      },
      list);
}
}  // namespace detail

/// Visits the record's fields, without its computed columns.
template <class Record>
constexpr void forEachField(auto&& visit) {
  detail::forEachOfKind<false>(Record::fieldList(), visit);
}

/// Visits the record's computed columns.
template <class Record>
constexpr void forEachComputed(auto&& visit) {
  detail::forEachOfKind<true>(Record::fieldList(), visit);
}

/// The name on the wire of a member, as `wireName(&UserRecord::coin)`.
template <class Record, class T>
constexpr std::string_view wireName(T Record::*member) {
  std::string_view name;
  forEachField<Record>([&](const auto& field) {
    if constexpr (std::is_same_v<typename std::decay_t<decltype(field)>::Value, T>) {
      if (field.member == member) name = field.wire;
    }
  });
  return name;
}

}  // namespace fields
