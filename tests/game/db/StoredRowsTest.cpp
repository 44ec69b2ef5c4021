/*
 * Stores one saved game through the game's own functions and compares its raw rows with literal
 * strings. The test fills the fixture's level data, stores it with an announcement, and lays a
 * player's record over it. A helper then opens the database file itself and turns each row into a
 * line of text. Because the queries select all columns, the expected lines pin column order as
 * well as names, storage classes and values.
 */
#include <gmock/gmock.h>

#include <charconv>

#include "game/db/SyncReplay.h"
#include "support/SavedGame.h"

namespace game {
namespace {

/// Saved games written by earlier builds are opened by later ones, and the queries read columns by name: each row is
/// held here column by column, with each value's storage class.
struct StoredRowsTest : testing::Test, SavedGame {
  // Gives one string per row, in the order the query yields them. The ElementsAre checks depend on
  // that order, so a query that can match several rows needs an ORDER BY.
  std::vector<std::string> rowsOf(const std::string& query) {
    std::vector<std::string> rows;
    // A connection of its own reads what has reached data.db, and not what db might still hold in
    // an open transaction.
    sqlite::Database file(folder.path() / "data.db");
    file.run({query}, [&](const sqlite::Row& row) {
      std::string line;
      for (int column = 0; column < row.size(); ++column) {
        const auto& value = row.valueAt(column).value;
        line += line.empty() ? "" : " ";
        line += std::string(row.nameAt(column)) + "=";
        if (std::holds_alternative<std::monostate>(value)) line += "NULL";
        if (const auto* number = std::get_if<std::int64_t>(&value)) line += std::to_string(*number);
        if (const auto* number = std::get_if<double>(&value)) {
          // The shortest form that reads back as the same double takes at most 24 characters, so
          // 32 are enough and the error code is not looked at.
          std::array<char, 32> digits{};
          // to_chars writes no terminating zero, so the returned end pointer sets the length. The
          // r keeps a real apart from an integer: 120.0 becomes 120r, the integer 120 stays 120.
          line += std::string(digits.data(), std::to_chars(digits.begin(), digits.end(), *number).ptr) + "r";
        }
        if (const auto* text = std::get_if<std::string>(&value)) line += "'" + *text + "'";
      }
      rows.push_back(line);
    });
    return rows;
  }
};

TEST_F(StoredRowsTest, EveryRecordKeepsItsColumnsAndTheirValues) {
  levelData.location[2] = {.regionId = "region_1_1",
                           .name = "Tokyo",
                           .refName = "japan",
                           .desc = "harbour",
                           .parent = "region_1",
                           .country = 1,
                           .location = 1,
                           .target = 500,
                           .stamina = 3,
                           .treasureId = 11};
  // Added behind the fixture's dishes, so that nigiri_2 is still there to be compared with it.
  levelData.sushi.push_back({.objectId = "maki",
                             .itemId = "hosomaki_4",
                             .type = "hosomaki",
                             .name = "kappa",
                             .imgName = "seaweed_rice_cucumber",
                             .ingredient = "ingredient_5",
                             .unlockMethod = "gacha",
                             .price = 120,
                             .unlockCoin = 40,
                             .unlockDiamond = 2,
                             .unlockLevel = 6,
                             .waitingTime = 90,
                             .ranking = 3,
                             .maxLevel = 5,
                             .country = 2,
                             .useInJapan = true});
  // Assigning the whole list drops what the fixture had, so iapTable and gachaTable hold one row
  // each and are read without WHERE or ORDER BY.
  levelData.iap = {{.objectId = "pack",
                    .itemId = "com.tamberlo.diamond10",
                    .platform = "linux",
                    .value = "10",
                    .imgName = "diamond_pack",
                    .sequence = 2,
                    .discount = 15,
                    .en = 0.99,
                    .jp = 120,
                    .kr = 1100}};
  levelData.gacha = {{.objectId = "odds", .currency = "1diamond", .rank = 2, .odd = 12.5, .wasabiOdd = 20}};
  // The level data goes in first, because the player's record further down names the dish maki,
  // whose row comes from this call.
  storeLevelData(db, levelData, levelDesign);
  storeAnnouncements(db, {{.objectId = "news",
                           .messageTitle = "Hello",
                           .message = "A gift",
                           .createdAt = "2026-12-01",
                           .icon = "gift",
                           .messageType = "reward",
                           .rewardType = "diamond",
                           .rewardName = "diamond",
                           .value = "5"}});
  // The dish is named by its objectId, maki, and found again as hosomaki_4 with learned=1,
  // unlocked=1 and curLevel=2. Decorations are not mentioned, so decoration_111_1 keeps unlocked=1
  // and inUse=1.
  replaceData(db, {.learnedSushi = {{"maki"}},
                   .sushiLevel = std::vector{SushiLevel{"maki", 2}},
                   .ownedIngredient = std::vector{OwnedIngredient{"ingredient_5", 12, true}},
                   .dailyRewards = {1}});

  // Some values change on the way in: the dish's country 2 becomes location=2, its price 120
  // becomes 12.0 inside the JSON text of others, and its ingredient goes both there and into
  // ingredientId. Columns without a meaning for an item are NULL and not 0, like maxLevel of the
  // ingredient.
  EXPECT_THAT(
      rowsOf("SELECT * FROM itemTable WHERE itemId IN ('nigiri_2', 'hosomaki_4', 'ingredient_5', "
             "'advertisment_2') ORDER BY itemId"),
      testing::ElementsAre(
          R"(itemId='advertisment_2' type='advertisment' name='poster' parseId=NULL quantity=0 unlocked=0 inUse=0 learned=0 unlockCoin=200 unlockDiamond=0 location=0 unlockLevel=0 grade=0 groupName=0 waitingTime=0 completionTime=0 ranking=0 others='{"effect":{"operationTime":15,"sushiPrice":5},"sellUnit":2}' maxLevel=NULL curLevel=NULL useInJapan=NULL ingredientId=NULL)",
          R"(itemId='hosomaki_4' type='hosomaki' name='kappa' parseId='maki' quantity=0 unlocked=1 inUse=0 learned=1 unlockCoin=40 unlockDiamond=2 location=2 unlockLevel=6 grade=0 groupName=0 waitingTime=90 completionTime=0 ranking=3 others='{"imgName":"seaweed_rice_cucumber","ingredient":"ingredient_5","price":12.0,"unlockMethod":"gacha"}' maxLevel=5 curLevel=2 useInJapan=1 ingredientId='ingredient_5')",
          R"(itemId='ingredient_5' type='ingredient' name='Halfbeak' parseId=NULL quantity=12 unlocked=1 inUse=1 learned=1 unlockCoin=0 unlockDiamond=0 location=0 unlockLevel=0 grade=0 groupName=0 waitingTime=0 completionTime=0 ranking=0 others='{"desc":"A slim, clear fillet with one silver stripe.","price":50.0,"refName":"halfbeak","storeImg":"halfbeak_container"}' maxLevel=NULL curLevel=NULL useInJapan=NULL ingredientId=NULL)",
          R"(itemId='nigiri_2' type='nigiri' name='' parseId='shrimp' quantity=0 unlocked=0 inUse=0 learned=0 unlockCoin=0 unlockDiamond=0 location=0 unlockLevel=0 grade=0 groupName=0 waitingTime=0 completionTime=0 ranking=0 others='{"imgName":"","ingredient":"ingredient_12","price":0.0}' maxLevel=1 curLevel=1 useInJapan=0 ingredientId='ingredient_12')"));
  // Countries and stages share the table: region_1 has location=NULL and an empty parent,
  // region_1_1 has location=1 and parent='region_1'.
  EXPECT_THAT(
      rowsOf("SELECT * FROM regionTable WHERE regionId IN ('region_1', 'region_1_1') ORDER BY regionId"),
      testing::ElementsAre(
          R"(regionId='region_1' name='' refName='japan' desc='' parent='' target=0 currentMax=0 stamina=0 treasureId=0 beatBoss=0 beatSpecialBoss=0 isTreasureCollected=0 location=NULL country=1)",
          R"(regionId='region_1_1' name='Tokyo' refName='japan' desc='harbour' parent='region_1' target=500 currentMax=0 stamina=3 treasureId=11 beatBoss=0 beatSpecialBoss=0 isTreasureCollected=0 location=1 country=1)"));
  EXPECT_THAT(
      rowsOf("SELECT * FROM senseiTable WHERE itemId IN ('sensei_1', 'sensei_3') ORDER BY itemId"),
      testing::ElementsAre(
          R"(itemId='sensei_1' name='Derozid' unlocked=1 inUse=1 location=0 unlockLevel=0 imgName='derozid_sensei' xp=0 skill='boostxp')",
          R"(itemId='sensei_3' name='Sumire' unlocked=0 inUse=0 location=0 unlockLevel=0 imgName='lady_sensei' xp=0 skill='hypnotizer')"));
  EXPECT_THAT(
      rowsOf("SELECT * FROM decorationTable WHERE itemId IN ('decoration_111_1', 'decoration_401_2') "
             "ORDER BY itemId"),
      testing::ElementsAre(
          R"(itemId='decoration_111_1' groupId=111 name='Paper Screens' grade=1 field='price' storeImg='jp_deco_wallpaper_1' location=1 effect=0 unlockLevel=0 itemType='wallpaper' decoType='paint' unlocked=1 unlockCoin=0 unlockDiamond=0 inUse=1)",
          R"(itemId='decoration_401_2' groupId=401 name='Fish Painting' grade=2 field='price' storeImg='ch_deco_painting_2' location=4 effect=10 unlockLevel=0 itemType='painting' decoType='paint' unlocked=0 unlockCoin=1000 unlockDiamond=0 inUse=0)"));
  // The record listed the number 1, which claims reward_1 and leaves reward_2 open.
  EXPECT_THAT(rowsOf("SELECT * FROM dailyRewardTable WHERE rewardId IN ('reward_1', 'reward_2') ORDER BY rewardId"),
              testing::ElementsAre(R"(rewardId='reward_1' reward='diamond' value=1 claimed=1 claimTime=0)",
                                   R"(rewardId='reward_2' reward='coin' value=500 claimed=0 claimTime=0)"));
  // The value was given as the text "10" and is expected back as an integer, without quotes, while
  // the whole prices 120 and 1100 are stored as reals.
  EXPECT_THAT(
      rowsOf("SELECT * FROM iapTable"),
      testing::ElementsAre(
          R"(objectId='pack' discount=15 en=0.99r jp=120r kr=1100r platform='linux' sequence=2 value=10 imgName='diamond_pack' itemId='com.tamberlo.diamond10')"));
  EXPECT_THAT(rowsOf("SELECT * FROM gachaTable"),
              testing::ElementsAre(R"(objectId='odds' odd=12.5r wasabiOdd=20r currency='1diamond' rank=2)"));
  // Here the value stays text, so "5" keeps its quotes, unlike the value in iapTable.
  EXPECT_THAT(
      rowsOf("SELECT * FROM announcementTable"),
      testing::ElementsAre(
          R"(objectId='news' message='A gift' createdAt='2026-12-01' icon='gift' rewardType='diamond' messageType='reward' rewardName='diamond' messageTitle='Hello' value='5' consumed=0)"));
}

}  // namespace
}  // namespace game
