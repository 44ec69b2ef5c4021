/*
 * Reads JSON lists and flattens each item to a row of texts. Nested objects become dotted fields,
 * so {"size":{"w":3}} yields .size.w with the text 3. Tables are kept by their full address, and
 * returned references stay valid because a map does not move its entries.
 */
#include "baker/source/Tables.h"

#include <nlohmann/json.hpp>

#include "baker/base/BakeError.h"

namespace baker {
namespace {

using nlohmann::json;

/// A list becomes words, so that a source can loop over it in turn.
std::string textOf(const json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_null()) return "";
  if (!value.is_array()) return value.dump();
  std::string words;
  // Nested lists flatten too: [1,[2,3]] becomes "1 2 3".
  for (const auto& item : value) words += (words.empty() ? "" : " ") + textOf(item);
  return words;
}

void addFields(Tables::Row& row, const std::string& path, const json& value) {
  if (!value.is_object()) {
    row[path] = textOf(value);
    return;
  }
  for (const auto& [key, field] : value.items()) addFields(row, path + "." + key, field);
}

std::vector<Tables::Row> rowsOf(const json& list) {
  std::vector<Tables::Row> rows;
  Tables::Row blank;
  for (const auto& item : list) {
    addFields(rows.emplace_back(), "", item);
    for (const auto& [field, value] : rows.back()) blank[field];
  }
  // insert leaves existing fields alone, so only gaps are filled: [{"a":1},{"b":2}] gives the
  // first row an empty .b.
  for (auto& row : rows) row.insert(blank.begin(), blank.end());
  return rows;
}

}  // namespace

const std::vector<Tables::Row>& Tables::rows(const std::string& address) {
  if (const auto known = tables_.find(address); known != tables_.end()) return known->second;
  const auto mark = address.find('#');
  // With exceptions off, bad JSON becomes a discarded value, which is no list and so ends in the
  // same BakeError as a missing key.
  auto list = json::parse(readFile(root_ / address.substr(0, mark)), nullptr, false);
  if (mark != std::string::npos) list = list.is_object() ? list.value(address.substr(mark + 1), json()) : json();
  if (!list.is_array()) throw BakeError(address + " is not a JSON list");
  return tables_[address] = rowsOf(list);
}

}  // namespace baker
