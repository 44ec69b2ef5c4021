#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game/datatables/Rows.h"

namespace game {

/// The game's fixed content: one field for each file of content/tables/, in the file's order.
struct DataTables {
  /// Reads and checks the tables of a content folder, such as "assets/content".
  /// Throws `std::runtime_error` with the name of the file that is missing or wrong.
  static DataTables load(const std::filesystem::path& contentFolder);

  /// The treasure that a stage of a country carries, both counted from 1; null when there is none.
  const Treasure* findTreasure(int country, int treasureId) const;

  std::vector<AdvertismentRow> advertisment;
  std::map<std::string, BossRow> boss;    ///< By the `refName` of a stage.
  std::vector<int> continueDiamondCount;  ///< Never empty.
  std::vector<DailyRewardRow> dailyReward;
  std::vector<DecorationGroup> decoration;
  std::vector<Booster> inGameBooster;
  std::vector<IngredientRow> ingredient;
  std::vector<InviteReward> inviteReward;
  std::vector<RegionRow> region;  ///< Country 1 first.
  std::vector<SenseiRow> sensei;
  std::vector<CountryTreasures> treasure;  ///< Country 1 first.
  std::vector<std::string> tutUseSushi;    ///< The `itemId`s of the tutorial day's dishes, ascending.
};

}  // namespace game
