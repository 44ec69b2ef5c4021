/*
 * Converts between stored text or rows and the typed records. The `fromRow` functions hand the
 * work to `readRecord`, which follows each record's `fieldList`; only `ItemRecord` corrects the
 * result afterwards. Both `diamonds` methods share `parseDiamonds`, which builds on `parseNumber`,
 * so the two read amounts by the same rules.
 */
#include "game/db/Records.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "game/db/RecordIo.h"
#include "sqlite/Database.h"

namespace game {
namespace {

/// In the order of ItemType.
constexpr std::array<std::string_view, 7> kItemTypeNames{"nigiri",     "gunkan",       "hosomaki", "temaki",
                                                         "ingredient", "advertisment", ""};

// The range is checked before the cast, so the result fits an int. "12.9" gives 12, while "-5" and
// "wasabipack" give nothing.
std::optional<int> parseDiamonds(std::string_view text) {
  constexpr double kMost = 1e9;
  const auto number = parseNumber(text);
  if (!number || *number < 0 || *number > kMost) return std::nullopt;
  return static_cast<int>(*number);
}

}  // namespace

// The enum value is the index, so a new type needs its name at the same position in the array.
std::string_view nameOf(ItemType type) {
  return kItemTypeNames[static_cast<std::size_t>(type)];
}

ItemType itemTypeNamed(std::string_view name) {
  const auto found = std::ranges::find(kItemTypeNames, name);
  return found == kItemTypeNames.end() ? ItemType::Unknown : static_cast<ItemType>(found - kItemTypeNames.begin());
}

// Relies on the four dish types standing first in `ItemType`; a type inserted before `Temaki`
// would count as a dish.
bool isDish(ItemType type) {
  return type <= ItemType::Temaki;
}

std::optional<double> parseNumber(std::string_view text) {
  double number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // `from_chars` stops at the first character it cannot use, so "12 pcs" is caught by `stop !=
  // end`. It also accepts "inf" and "nan", which the finite check turns away.
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

ItemRecord ItemRecord::fromRow(const sqlite::Row& row) {
  ItemRecord item = readRecord<ItemRecord>(row);
  // Rows from before the levels have none.
  item.curLevel = std::max(1, item.curLevel);
  item.maxLevel = std::max(1, item.maxLevel);
  return item;
}

RegionRecord RegionRecord::fromRow(const sqlite::Row& row) {
  return readRecord<RegionRecord>(row);
}

DecorationRecord DecorationRecord::fromRow(const sqlite::Row& row) {
  return readRecord<DecorationRecord>(row);
}

SenseiRecord SenseiRecord::fromRow(const sqlite::Row& row) {
  return readRecord<SenseiRecord>(row);
}

DailyRewardRecord DailyRewardRecord::fromRow(const sqlite::Row& row) {
  return readRecord<DailyRewardRecord>(row);
}

std::optional<int> IapRecord::diamonds() const {
  return parseDiamonds(value);
}

IapRecord IapRecord::fromRow(const sqlite::Row& row) {
  return readRecord<IapRecord>(row);
}

GachaRecord GachaRecord::fromRow(const sqlite::Row& row) {
  return readRecord<GachaRecord>(row);
}

std::optional<int> AnnouncementRecord::diamonds() const {
  // The type is checked first because `value` alone does not tell what it counts: "50" gives 50
  // only under "diamond".
  return rewardType == "diamond" ? parseDiamonds(value) : std::nullopt;
}

AnnouncementRecord AnnouncementRecord::fromRow(const sqlite::Row& row) {
  return readRecord<AnnouncementRecord>(row);
}

}  // namespace game
