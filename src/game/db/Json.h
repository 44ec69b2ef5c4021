#pragma once

// Checked reading of JSON that comes from outside. Heavy to compile: include it from source files only.

#include <concepts>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace game {

using Json = nlohmann::json;

/// Thrown by a reader, and caught by `decodeJson`, when a value is not what the reader needs.
struct MalformedJson : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A number beyond what the field can hold.
struct OutOfRange : MalformedJson {
  using MalformedJson::MalformedJson;
};

/// JSON text; bytes that are not UTF-8 are replaced.
inline std::string toText(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// What `reader` makes of a JSON text; nothing when the text is no JSON or the reader finds it malformed.
template <class Reader>
auto decodeJson(std::string_view text, Reader reader) -> std::optional<decltype(reader(Json()))> {
  try {
    return reader(Json::parse(text));
  } catch (const Json::exception&) {
  } catch (const MalformedJson&) {
  }
  return std::nullopt;
}

/// How the game reads a value of a type: by the `from_json` beside the type, unless the game gives a reader of its own
/// by specialising this, as it does for the records that it shares with its server (`ListReader`, RecordIo.h).
template <class T>
struct JsonReader {
  static void read(const Json& value, T& field) { value.get_to(field); }
};

template <class T>
void readValue(const Json& value, T& field) {
  JsonReader<T>::read(value, field);
}

/// A flag comes as a boolean or as 0 or 1.
inline void readValue(const Json& value, bool& field) {
  field = value.is_number() ? value == 1 : value.get<bool>();
}

template <std::signed_integral T>
void readValue(const Json& value, T& field) {
  const double number = value.get<double>();
  // Half the type's range leaves room for the sums that the game goes on to make.
  constexpr double kLimit = std::numeric_limits<T>::max() / 2;
  if (number < -kLimit || number > kLimit) throw OutOfRange("number out of range");
  field = static_cast<T>(number);
}

/// Gaps in a list are skipped.
template <class T>
void readValue(const Json& value, std::vector<T>& field) {
  field.clear();
  for (const Json& element : value.get_ref<const Json::array_t&>()) {
    if (!element.is_null()) readValue(element, field.emplace_back());
  }
}

template <class T>
void readValue(const Json& value, std::optional<T>& field) {
  T content{};
  readValue(value, content);
  field = std::move(content);
}

template <class T>
T readAs(const Json& value) {
  T result{};
  readValue(value, result);
  return result;
}

/// Reads a member that the object must have.
void readRequired(const Json& object, std::string_view name, auto& field) {
  readValue(object.at(name), field);
}

/// Leaves the field as it is when the member is absent or null.
void readOptional(const Json& object, std::string_view name, auto& field) {
  if (!object.is_object()) throw MalformedJson("not an object");
  const auto member = object.find(name);
  if (member != object.end() && !member->is_null()) readValue(*member, field);
}

}  // namespace game
