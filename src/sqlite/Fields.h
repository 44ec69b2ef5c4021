#pragma once

// Binds the fields of a record (fields/Fields.h) to the columns of a row: reading a row and writing one follow from
// the record's `fieldList()`.

#include <concepts>
#include <string_view>
#include <type_traits>

#include "fields/Fields.h"
#include "sqlite/Database.h"

namespace sqlite {

/// How a column holds a value of the type. Types that `SqlValue` and `ColumnReader` do not know specialise it.
template <class T>
struct Column {
  static SqlValue write(const T& value) requires std::constructible_from<SqlValue, const T&> { return SqlValue(value); }
  static T read(const auto& row, std::string_view name) requires std::constructible_from<SqlValue, const T&> {
    return row.template get<T>(name);
  }
};

/// A type that a column can hold; the others go into JSON.
template <class T>
concept Storable = requires(const T& value) {
  Column<T>::write(value);
};

/// Reads the fields that have a column of their own.
template <class Record>
void readColumns(const auto& row, Record& record) {
  fields::forEachField<Record>([&](const auto& field) {
    using T = typename std::decay_t<decltype(field)>::Value;
    if constexpr (Storable<T>) {
      if (field.hasOwnColumn() && !field.has(fields::kCopy)) record.*field.member = Column<T>::read(row, field.stored);
    }
  });
}

/// Appends the fields that have a column of their own and one of the flags in `parts`, and then the computed columns
/// that have one of them.
template <class Record>
void appendColumns(Columns& columns, const Record& record, unsigned parts) {
  fields::forEachField<Record>([&](const auto& field) {
    using T = typename std::decay_t<decltype(field)>::Value;
    if constexpr (Storable<T>) {
      if (field.hasOwnColumn() && field.has(parts))
        columns.emplace_back(field.stored, Column<T>::write(record.*field.member));
    }
  });
  fields::forEachComputed<Record>([&](const auto& column) {
    if (column.has(parts)) columns.emplace_back(column.stored, SqlValue(column.of(record)));
  });
}

}  // namespace sqlite
