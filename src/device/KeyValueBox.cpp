/*
 * Keeps the texts as one JSON object, read afresh by each call and rewritten whole by each change.
 */
#include "device/KeyValueBox.h"

#include <nlohmann/json.hpp>

#include "device/Files.h"

namespace device {

using nlohmann::json;

std::optional<std::string> KeyValueBox::get(const std::string& key) const {
  const auto values = load();
  const auto found = values.find(key);
  if (found == values.end()) return std::nullopt;
  return found->second;
}

bool KeyValueBox::set(const std::string& key, const std::string& value) {
  auto values = load();
  values[key] = value;
  return save(values);
}

bool KeyValueBox::remove(const std::string& key) {
  auto values = load();
  // A key that is not there counts as removed, without a write.
  return values.erase(key) == 0 || save(values);
}

KeyValueBox::Values KeyValueBox::load() const {
  // With exceptions off, text that is not JSON parses to a discarded value, which is no object.
  const auto stored = json::parse(readFile(file_).value_or(""), nullptr, false);
  Values values;
  if (!stored.is_object()) return values;
  for (const auto& [key, value] : stored.items()) {
    // Other types are skipped, and so vanish from the file at the next save.
    if (value.is_string()) values[key] = value.get<std::string>();
  }
  return values;
}

bool KeyValueBox::save(const Values& values) const {
  // By default `dump` throws on invalid UTF-8; here such bytes are replaced.
  return writeFileAtomically(file_, json(values).dump(2, ' ', false, json::error_handler_t::replace) + "\n");
}

}  // namespace device
