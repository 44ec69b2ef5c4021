#include "game/db/DbSettings.h"

#include "game/db/Json.h"

namespace game {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PendingPush, requestId, userId, body, lastRowId)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PendingClaim, requestId, userId, body)
NLOHMANN_JSON_SERIALIZE_ENUM(SwitchState, {{SwitchState::On, "on"}, {SwitchState::Off, "off"}})

namespace {

void forEachField(auto visit) {
  visit("totalCoin", &DbSettings::totalCoin);
  visit("totalDiamond", &DbSettings::totalDiamond);
  visit("totalPalPoint", &DbSettings::totalPalPoint);
  visit("totalFridgeSlot", &DbSettings::totalFridgeSlot);
  visit("userXp", &DbSettings::userXp);
  visit("totalStamina", &DbSettings::totalStamina);
  visit("staminaEndTime", &DbSettings::staminaEndTime);
  visit("isFirstTimeRun", &DbSettings::isFirstTimeRun);
  visit("v1BreakingChange", &DbSettings::v1BreakingChange);
  visit("defaultUsername", &DbSettings::defaultUsername);
  visit("defaultPassword", &DbSettings::defaultPassword);
  visit("facebookLogin", &DbSettings::facebookLogin);
  visit("pendingPush", &DbSettings::pendingPush);
  visit("pendingClaims", &DbSettings::pendingClaims);
  visit("language", &DbSettings::language);
  visit("soundState", &DbSettings::soundState);
  visit("musicState", &DbSettings::musicState);
  visit("enterTime", &DbSettings::enterTime);
  visit("appRunCount", &DbSettings::appRunCount);
  visit("isAdRemoved", &DbSettings::isAdRemoved);
  visit("isSushiPackActivated", &DbSettings::isSushiPackActivated);
  visit("isFacebookLiked", &DbSettings::isFacebookLiked);
  visit("isTwitterLiked", &DbSettings::isTwitterLiked);
  visit("ranTut", &DbSettings::ranTut);
  visit("continueCount", &DbSettings::continueCount);
  visit("dailyDiamondEndTime", &DbSettings::dailyDiamondEndTime);
  visit("lastFreeGachaDateTime", &DbSettings::lastFreeGachaDateTime);
  visit("hasFirstTimeIngredient", &DbSettings::hasFirstTimeIngredient);
  visit("inviteTickets", &DbSettings::inviteTickets);
  visit("answeredRequests", &DbSettings::answeredRequests);
}

void store(Json& slot, const auto& value) {
  slot = value;
}

template <class T>
void store(Json& slot, const std::optional<T>& value) {
  slot = *value;
}

}  // namespace

std::string encodeSettings(const DbSettings& settings) {
  const DbSettings unset;
  Json record = Json::object();
  forEachField([&](const char* name, auto field) {
    if (settings.*field != unset.*field) store(record[name], settings.*field);
  });
  return toText(record);
}

std::optional<DbSettings> decodeSettings(std::string_view text) {
  return decodeJson(text, [](const Json& record) {
    DbSettings settings;
    forEachField([&](const char* name, auto field) { readOptional(record, name, settings.*field); });
    return settings;
  });
}

}  // namespace game
