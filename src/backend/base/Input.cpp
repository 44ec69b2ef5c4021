/*
 * Parses JSON and reads single values out of it, throwing a `Refusal` for input that does not fit.
 * `parseObject` builds on `parseJson`, which also limits nesting. The typed readers for JSON go
 * through `member`, so a missing name is refused in one place.
 */
#include "backend/base/Input.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace backend {
namespace {

// Copying and writing JSON recurse, so unbounded nesting would overflow the stack.
constexpr int kDeepestNesting = 16;

// Only lists and objects use up a level: 16 inside one another pass, and a 17th fails even if
// empty. The recursion ends there too, however deep the input goes.
bool nestsAtMost(const Json& value, int levels) {
  if (!value.is_structured()) return true;
  return levels > 0 && std::ranges::all_of(value, [=](const Json& inner) { return nestsAtMost(inner, levels - 1); });
}

Refusal mustBe(std::string_view name, const char* kind) {
  return {ErrorCode::wrongType, std::string(name) + " must be " + kind};
}

std::string shortText(std::string text, std::string_view name) {
  if (text.empty() || text.size() > kLongestText) throw mustBe(name, "a short text");
  return text;
}

}  // namespace

Json parseJson(std::string_view text) {
  Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) throw Refusal(ErrorCode::invalidJson, "invalid JSON");
  if (!nestsAtMost(value, kDeepestNesting)) throw Refusal(ErrorCode::invalidJson, "the JSON is nested too deeply");
  return value;
}

Json parseObject(std::string_view text) {
  Json value = parseJson(text);
  if (!value.is_object()) throw Refusal(ErrorCode::invalidJson, "a JSON object is expected");
  return value;
}

// The result refers into `object`, which must outlive it. If `object` is not a JSON object, `find`
// gives `end()` and the name is refused as missing.
const Json& member(const Json& object, std::string_view name) {
  const auto found = object.find(name);
  if (found == object.end()) throw mustBe(name, "given");
  return *found;
}

const Json& listOf(const Json& object, std::string_view name) {
  const Json& value = member(object, name);
  if (!value.is_array()) throw mustBe(name, "a list");
  return value;
}

double numberOf(const Json& object, std::string_view name) {
  const Json& value = member(object, name);
  if (!value.is_number()) throw mustBe(name, "a number");
  return value.get<double>();
}

std::string textOf(const Json& object, std::string_view name) {
  const Json& value = member(object, name);
  // A value that is not a string becomes an empty text, which `shortText` refuses with the same
  // message.
  return shortText(value.is_string() ? value.get<std::string>() : std::string(), name);
}

std::string textOf(const Parameters& form, std::string_view name) {
  return shortText(form[name], name);
}

std::vector<std::string> textsOf(const Json& object, std::string_view name) {
  std::vector<std::string> texts;
  // Only absence gives an empty list; a null is present and gets refused by `listOf`.
  if (!object.contains(name)) return texts;
  for (const Json& entry : listOf(object, name)) {
    if (!entry.is_string()) throw mustBe(name, "a list of texts");
    texts.push_back(entry.get<std::string>());
  }
  return texts;
}

}  // namespace backend
