/*
 * Fills table rows from parsed JSON objects and throws when a field does not fit. nlohmann::json
 * calls the from_json overloads to convert an object to a row, and finds them because they stand
 * in the rows' own namespace. They read most fields through a few shared checks, which refuse a
 * bad value with the field's name and the object it came from. Fields read with json.at or
 * json.value bypass these checks and throw the library's own exceptions, which are not
 * std::runtime_error.
 */
#include "game/datatables/RowsJson.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace game {
namespace {

using Json = nlohmann::json;

// Since it never returns, callers may use the value right after their check. The field is a
// std::string because adding a char to a const char* would move the pointer instead of joining
// text.
[[noreturn]] void refuse(const Json& row, const std::string& field, const std::string& wanted) {
  throw std::runtime_error('"' + field + "\" must be " + wanted + " in " + row.dump());
}

std::string text(const Json& row, const char* field) {
  // A missing field becomes null here, which is no string, so it is refused just like a mistyped
  // one.
  const Json value = row.value(field, Json());
  if (!value.is_string() || value.get_ref<const std::string&>().empty()) refuse(row, field, "a text");
  return value;
}

int amount(const Json& row, const char* field, std::optional<int> whenAbsent = std::nullopt) {
  // Only absence brings the fallback: an explicit null counts as present and is refused below.
  if (whenAbsent && !row.contains(field)) return *whenAbsent;
  const Json value = row.value(field, Json());
  // The parser stores a whole literal without a minus sign as unsigned, so 12 passes while -1 and
  // 12.0 are refused.
  if (!value.is_number_unsigned() || value > std::numeric_limits<int>::max()) {
    refuse(row, field, "a whole number from 0");
  }
  return value;
}

template <typename Enum>
Enum word(const Json& row, const char* field) {
  // A missing or empty word already fails inside text; only a filled but unknown one reaches the
  // refusal below.
  const auto value = fromName<Enum>(text(row, field));
  if (!value) refuse(row, field, "a word that the game knows");
  return *value;
}

// The result refers into the row, so the row must outlive it.
const Json& list(const Json& row, const char* field) {
  const auto value = row.find(field);
  if (value == row.end() || !value->is_array() || value->empty()) refuse(row, field, "a list with entries");
  return *value;
}

// Leaving out the effect repeats that of the grade before, and leaving out a price makes it 0. The
// picture name and the frames may be absent, but a wrong type still throws.
DecorationGrade readGrade(const Json& json, int effectBefore) {
  return {.name = text(json, "name"),
          .effect = amount(json, "effect", effectBefore),
          .unlockCoin = amount(json, "unlockCoin", 0),
          .unlockDiamond = amount(json, "unlockDiamond", 0),
          .storeImg = text(json, "storeImg"),
          .imgName = json.value("imgName", ""),
          .frame = json.value("frame", std::vector<std::string>())};
}

}  // namespace

void from_json(const Json& json, AdvertismentRow& row) {
  row = {.itemId = text(json, "itemId"),
         .name = text(json, "name"),
         .unlockCoin = amount(json, "unlockCoin"),
         .unlockDiamond = amount(json, "unlockDiamond"),
         .sellUnit = amount(json, "sellUnit"),
         .effect = json.at("effect")};
}

void from_json(const Json& json, BossRow& row) {
  row = {.normalBoss = text(json, "normalBoss"),
         .weeklyBoss = text(json, "weeklyBoss"),
         .specialBoss = text(json, "specialBoss")};
}

void from_json(const Json& json, DailyRewardRow& row) {
  row = {.id = text(json, "id"), .reward = text(json, "reward"), .value = amount(json, "value")};
}

void from_json(const Json& json, DecorationGroup& row) {
  row = {.groupId = amount(json, "groupId"),
         .field = word<DecoField>(json, "field"),
         .location = amount(json, "location"),
         .unlockLevel = amount(json, "unlockLevel"),
         .itemType = text(json, "itemType"),
         .decoType = word<DecoType>(json, "decoType")};
  for (const Json& grade : list(json, "upgrade")) {
    // Grades build on each other, so their order in the file matters: effects of 5, none and 8 are
    // read as 5, 5 and 8, and a first grade without one gets 0.
    row.upgrade.push_back(readGrade(grade, row.upgrade.empty() ? 0 : row.upgrade.back().effect));
  }
}

void from_json(const Json& json, Booster& row) {
  row = {.itemId = text(json, "itemId"),
         .name = text(json, "name"),
         .unlockCoin = amount(json, "unlockCoin"),
         .unlockDiamond = amount(json, "unlockDiamond"),
         .value = json.at("value"),
         .effect = word<BoosterEffect>(json, "effect")};
}

void from_json(const Json& json, IngredientRow& row) {
  row = {.itemId = text(json, "itemId"),
         .refName = text(json, "refName"),
         .name = text(json, "name"),
         .storeImg = text(json, "storeImg"),
         .price = amount(json, "price")};
  if (json.contains("desc")) row.desc = text(json, "desc");
  // It becomes part of file names, and of dish names that are split at "_".
  if (row.refName.find_first_not_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos) {
    // One character outside a to z is enough, so "salmonEgg" and "salmon_egg" both end here.
    refuse(json, "refName", "small letters only");
  }
}

void from_json(const Json& json, InviteReward& row) {
  row = {.inviteId = text(json, "inviteId"),
         .rewardType = text(json, "rewardType"),
         .reward = word<InviteRewardKind>(json, "reward"),
         .count = amount(json, "count"),
         .value = amount(json, "value"),
         .imgName = text(json, "imgName"),
         .sValue = text(json, "sValue")};
}

void from_json(const Json& json, RegionRow& row) {
  row = {.regionId = text(json, "regionId"), .name = text(json, "name"), .treasureChance = json.at("treasureChance")};
}

void from_json(const Json& json, SenseiRow& row) {
  row = {.itemId = text(json, "itemId"),
         .name = text(json, "name"),
         .skill = text(json, "skill"),
         .imgName = text(json, "imgName")};
}

void from_json(const Json& json, CountryTreasures& row) {
  // Entries are appended below, so a row that is used again must be emptied first.
  row = {};
  for (const Json& treasure : list(json, "treasures")) {
    row.treasures.push_back({.name = text(treasure, "name"),
                             .imgName = text(treasure, "imgName"),
                             .effect = word<TreasureEffect>(treasure, "effect"),
                             .value = amount(treasure, "value")});
  }
}

}  // namespace game
