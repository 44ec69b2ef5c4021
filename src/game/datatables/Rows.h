#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The rows of content/tables/. Field names are those of the files; content/README.md gives the units.
namespace game {

/// An advertisement item.
struct AdvertismentRow {
  std::string itemId;
  std::string name;  ///< Also the text key of its label.
  int unlockCoin = 0;
  int unlockDiamond = 0;
  int sellUnit = 0;
  std::map<std::string, int> effect;  ///< "operationTime" in seconds; the other kinds in percent.
};

/// The customer kinds of one place's three bosses.
struct BossRow {
  std::string normalBoss;
  std::string weeklyBoss;
  std::string specialBoss;
};

/// One stamp of the daily reward card.
struct DailyRewardRow {
  std::string id;
  std::string reward;  ///< "diamond", "coin" or an ingredient's `itemId`.
  int value = 0;
};

/// What a decoration raises: dish prices in percent, or the day or the customers' patience in seconds.
enum class DecoField { Price, Time, Patient };

/// The list of the store in which a decoration is sold.
enum class DecoType { Shop, Paint, Mascot };

/// One step of a decoration's upgrades.
struct DecorationGrade {
  std::string name;
  int effect = 0;      ///< A grade whose file gives none repeats the effect of the grade before it.
  int unlockCoin = 0;  ///< Before the division by `sushiPriceDivide`.
  int unlockDiamond = 0;
  std::string storeImg;
  std::string imgName;             ///< Empty for an animated mascot,
  std::vector<std::string> frame;  ///< which has four frames instead.
};

/// The grades that can fill one slot of one country's restaurant.
struct DecorationGroup {
  int groupId = 0;
  DecoField field = DecoField::Price;
  int location = 0;  ///< The country's number.
  int unlockLevel = 0;
  std::string itemType;  ///< The slot.
  DecoType decoType = DecoType::Shop;
  std::vector<DecorationGrade> upgrade;

  /// The `itemId` of a grade, counted from 1, as the saved game and the texts know it: "decoration_101_2".
  std::string itemIdOf(std::size_t gradeNumber) const {
    return "decoration_" + std::to_string(groupId) + "_" + std::to_string(gradeNumber);
  }
};

enum class BoosterEffect { DoubleMoney, ExtraTime, VeryFastCustomer, ConfirmMeetBoss };

/// A booster on offer before a day starts.
struct Booster {
  std::string itemId;
  std::string name;  ///< Text key and icon name.
  int unlockCoin = 0;
  int unlockDiamond = 0;
  double value = 0;
  BoosterEffect effect = BoosterEffect::DoubleMoney;
};

/// Something that goes on, or into, rice.
struct IngredientRow {
  std::string itemId;
  std::string refName;  ///< Text key of its name, and its part in the names of dishes.
  std::string name;
  std::string storeImg;
  int price = 0;  ///< Before the division by twice `sushiPriceDivide`.
  std::optional<std::string> desc;
};

enum class InviteRewardKind { Coin, Ingredient, Diamond };

/// A gift for having invited `count` friends.
struct InviteReward {
  std::string inviteId;
  std::string rewardType;
  InviteRewardKind reward = InviteRewardKind::Coin;  ///< Its name is the text key of the caption.
  int count = 0;
  int value = 0;
  std::string imgName;
  std::string sValue;  ///< The amount as it is shown.
};

/// A country, as the store and the medals know it.
struct RegionRow {
  std::string regionId;
  /// The text key of its name.
  std::string name;
  int treasureChance = 0;
};

/// A master whom the player can hire.
struct SenseiRow {
  std::string itemId;
  std::string name;
  std::string skill;  ///< Text key and icon name.
  std::string imgName;
};

enum class TreasureEffect { FasterCustomer, MoreMoney, MoreTime };

/// A trophy whose bonus grows with the medals won on the stages that carry it.
struct Treasure {
  std::string name;  ///< A text key.
  std::string imgName;
  TreasureEffect effect = TreasureEffect::MoreMoney;  ///< Its name is the text key of the description.
  int value = 0;                                      ///< Percent.
};

/// The treasures of one country; a stage's `treasureId` counts them from 1.
struct CountryTreasures {
  std::vector<Treasure> treasures;
};

/// The word that stands for a value in the content, in the database and in text keys.
std::string_view nameOf(DecoField value);
std::string_view nameOf(DecoType value);
std::string_view nameOf(BoosterEffect value);
std::string_view nameOf(InviteRewardKind value);
std::string_view nameOf(TreasureEffect value);

/// The inverse of `nameOf`, for the enums above; nothing for an unknown word.
template <typename Enum>
std::optional<Enum> fromName(std::string_view name);

}  // namespace game
