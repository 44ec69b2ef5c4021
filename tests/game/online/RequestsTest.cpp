/*
 * Pins the exact JSON text that the request builders give for sign-ups, change sets, rewards,
 * versions and stage results. The checks compare whole strings, so the order of members, the form
 * of numbers and the members left out count as much as the values. One set of decorations, stock
 * and levels goes into both the sign-up and the change set, which must spell them alike.
 */
#include <gmock/gmock.h>

#include "game/online/Parse.h"
#include "game/online/Requests.h"

namespace game {
namespace {

// The backend reads these bodies member by member, and a change set once saved goes out again after an update of the
// game: each is held here as it is sent.
TEST(RequestsTest, TheBodiesSpellEveryMemberAsTheBackendReadsIt) {
  // One entry is in use and one is not, so both spellings of the flag appear: the structs hold a
  // bool, the bodies a 1 or 0.
  const std::vector<OwnedDeco> decorations{{"decoration_111_1", true}, {"decoration_401_1", false}};
  const std::vector<OwnedIngredient> stock{{"ingredient_3", 30, true}, {"ingredient_5", 2, false}};
  const std::vector<SushiLevel> levels{{"egg", 2}};
  // 3'000'000'000 does not fit a signed 32-bit integer and must still come out whole, without an
  // exponent.
  EXPECT_EQ(
      signUpBody({.credential = {.username = "ann", .password = "secret"},
                  .deviceId = "phone",
                  .amounts = {.coin = 1000.5, .diamond = 5, .palPoint = 50, .fridgeCap = 9, .userXp = 3'000'000'000},
                  .learnedSushi = {"egg"},
                  .lists = {decorations, stock, levels}}),
      R"({"coin":1000.5,"deviceId":"phone","diamond":5,"fridgeCap":9,"learnedSushi":[{"__type":"Pointer","className":"Sushi","objectId":"egg"}],"ownedDeco":[{"inUse":1,"itemId":"decoration_111_1"},{"inUse":0,"itemId":"decoration_401_1"}],"ownedIngredient":[{"id":"ingredient_3","inUse":1,"q":30},{"id":"ingredient_5","inUse":0,"q":2}],"palPoint":50,"password":"secret","sushiLevel":[{"level":2,"objectId":"egg"}],"userXp":3000000000,"username":"ann"})");
  // Amounts travel as differences to add, so spending is negative: `usedDiamond` -2 becomes an
  // Increment of -2. The three lists are sent whole instead.
  EXPECT_EQ(
      changeSetBody({.earnedCoin = 12.5,
                     .usedDiamond = -2,
                     .palPoint = 5,
                     .addFridge = 3,
                     .userXp = 1200,
                     .newSushi = {"egg", "crab"},
                     .lists = {decorations, stock, levels}}),
      R"({"coin":{"__op":"Increment","amount":12.5},"diamond":{"__op":"Increment","amount":-2},"fridgeCap":{"__op":"Increment","amount":3},"learnedSushi":{"__op":"AddUnique","objects":[{"__type":"Pointer","className":"Sushi","objectId":"egg"},{"__type":"Pointer","className":"Sushi","objectId":"crab"}]},"ownedDeco":[{"inUse":1,"itemId":"decoration_111_1"},{"inUse":0,"itemId":"decoration_401_1"}],"ownedIngredient":[{"id":"ingredient_3","inUse":1,"q":30},{"id":"ingredient_5","inUse":0,"q":2}],"palPoint":{"__op":"Increment","amount":5},"sushiLevel":[{"level":2,"objectId":"egg"}],"userXp":{"__op":"Increment","amount":1200}})");
  EXPECT_EQ(dailyRewardBody({.day = 3, .balance = "coin", .amount = 500}),
            R"({"coin":{"__op":"Increment","amount":500},"dailyRewards":{"__op":"AddUnique","objects":[3]}})");
  EXPECT_EQ(inviteRewardBody("invite_2"), R"({"collectedInviteRewards":{"__op":"AddUnique","objects":["invite_2"]}})");
  // The version comes in as text and goes out as a number.
  EXPECT_EQ(versionBody("7"), R"({"currentVersion":7})");
  // `beatBoss` is written even where it was not set, while `helperId` and `beatSpecialBoss` appear
  // only when given. XP is written as a double here, 600 as 600.0, unlike the amounts above.
  EXPECT_EQ(
      highScoreParameters({{.regionId = "region_1_1", .newXp = 600, .helperId = "pal"},
                           {.regionId = "region_1_2", .newXp = 80, .beatBoss = false, .beatSpecialBoss = true}}),
      R"({"stageResults":[{"beatBoss":true,"helperId":"pal","newXp":600.0,"regionId":"region_1_1"},{"beatBoss":false,"beatSpecialBoss":true,"newXp":80.0,"regionId":"region_1_2"}]})");
}

}  // namespace
}  // namespace game
