/*
 * Turns the settings record into JSON text and back by walking its field list. Members equal to
 * those of a fresh record are left out, so changing a default also changes what saved text means.
 */
#include "game/db/DbSettings.h"

#include "game/db/Json.h"

namespace game {

// The generated readers need each listed member: a pending push without its `body` makes
// `decodeSettings` return nothing for the whole record.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PendingPush, requestId, userId, body, lastRowId)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PendingClaim, requestId, userId, body)
NLOHMANN_JSON_SERIALIZE_ENUM(SwitchState, {{SwitchState::On, "on"}, {SwitchState::Off, "off"}})

namespace {

void store(Json& slot, const auto& value) {
  slot = value;
}

template <class T>
void store(Json& slot, const std::optional<T>& value) {
  // The value differs from the empty default here, so it is present.
  slot = *value;
}

}  // namespace

std::string encodeSettings(const DbSettings& settings) {
  const DbSettings unset;
  Json record = Json::object();
  fields::forEachField<DbSettings>([&](const auto& field) {
    if (settings.*field.member != unset.*field.member) store(record[field.jsonMember()], settings.*field.member);
  });
  return toText(record);
}

std::optional<DbSettings> decodeSettings(std::string_view text) {
  return decodeJson(text, [](const Json& record) {
    DbSettings settings;
    fields::forEachField<DbSettings>(
        [&](const auto& field) { readOptional(record, field.jsonMember(), settings.*field.member); });
    return settings;
  });
}

}  // namespace game
