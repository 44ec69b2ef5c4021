#pragma once

#include <nlohmann/json_fwd.hpp>

#include "game/datatables/Rows.h"

// How each row is read from its file. Each throws on a field that is missing, mistyped or out of range.
namespace game {

void from_json(const nlohmann::json& json, AdvertismentRow& row);
void from_json(const nlohmann::json& json, BossRow& row);
void from_json(const nlohmann::json& json, DailyRewardRow& row);
void from_json(const nlohmann::json& json, DecorationGroup& row);
void from_json(const nlohmann::json& json, Booster& row);
void from_json(const nlohmann::json& json, IngredientRow& row);
void from_json(const nlohmann::json& json, InviteReward& row);
void from_json(const nlohmann::json& json, RegionRow& row);
void from_json(const nlohmann::json& json, SenseiRow& row);
void from_json(const nlohmann::json& json, CountryTreasures& row);

}  // namespace game
