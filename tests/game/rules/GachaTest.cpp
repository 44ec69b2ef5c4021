/*
 * Measures the gacha by drawing 5000 times from a small odds table and comparing each outcome's
 * share with the expected percentage. The fixture writes dishes and odds to the saved game's
 * database, a test changes rows there, and shares() rolls against whatever the database then
 * holds. One seeded generator runs on through the calls of a test, so a run can be repeated
 * exactly.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/base/Random.h"
#include "game/rules/Gacha.h"
#include "support/SavedGame.h"

namespace game {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pair;

constexpr int kDraws = 5000;

/// Three dishes of country 1, one to a ranking, and normal odds whose `rank` runs against their order.
struct Gacha : testing::Test, SavedGame {
  Gacha() {
    db.run(
        "UPDATE itemTable SET location = 1, useInJapan = 1, ranking = substr(itemId, -1) WHERE type != 'ingredient'");
    // The 1palpoint rows, in the order inserted, carry 60, 30 and 10 for rankings 1, 2 and 3.
    // Neither rank nor objectId sorts them that way, so a query ordered by either would fail the
    // first test.
    db.run(
        "INSERT INTO gachaTable (objectId, currency, rank, odd, wasabiOdd) VALUES ('z', '1palpoint', 3, 60, 1), "
        "('y', '1diamond', 1, 50, 50), ('x', '1palpoint', 2, 30, 0), ('w', '1palpoint', 1, 10, 99)");
  }

  /// How often each outcome comes, in percent. A "+" marks the ingredient of a known dish.
  std::map<std::string, double> shares(Draw draw = Draw::Normal) {
    // The map sorts its keys, which is why the expectations list outcomes alphabetically.
    std::map<std::string, double> found;
    for (int count = 0; count < kDraws; ++count) {
      const auto result = rollGachaLocally(db, random, draw);
      found[result ? result->data.itemId + (result->isIngredient ? "+" : "") : "nothing"] += 100.0 / kDraws;
    }
    return found;
  }

  engine::Random random{7};
};

// With 5000 draws a share of 50 percent has a standard error of about 0.7 points, so 2.5 leaves
// more than three of them.
auto share(const char* outcome, double percent, double tolerance = 2.5) {
  return Pair(outcome, DoubleNear(percent, tolerance));
}

TEST_F(Gacha, DrawsRankingsByTheOddsInTheirStoredOrder) {
  EXPECT_THAT(shares(), ElementsAre(share("gunkan_3", 10), share("nigiri_1", 60), share("nigiri_2", 30)));
  EXPECT_THAT(shares(Draw::Premium), ElementsAre(share("nigiri_1", 50), share("nothing", 50)));
  db.activateSushiPack();
  // With the sushi pack active the same rows are read by wasabiOdd: 1, 0 and 99.
  EXPECT_THAT(shares(Draw::Free), ElementsAre(share("gunkan_3", 99), share("nigiri_1", 1, 0.5)));
}

TEST_F(Gacha, PrefersKnownDishesAndCountsOneBeingLearnedAsNew) {
  // The first row now takes the whole roll, so ranking 1 is drawn each time and the shares show
  // just the choice among its dishes.
  db.run("UPDATE gachaTable SET odd = 100");
  db.run("UPDATE itemTable SET ranking = 1, unlocked = 1");
  learnDish(db, "nigiri_1");
  // The known dish gets 70 percent and the two new ones split the other 30. Those two are unlocked
  // but not learned, which still counts as new.
  EXPECT_THAT(shares(), ElementsAre(share("gunkan_3", 15), share("nigiri_1+", 70), share("nigiri_2", 15)));
  db.run("UPDATE itemTable SET learned = 1");
  EXPECT_THAT(shares(), ElementsAre(share("gunkan_3+", 33), share("nigiri_1+", 33), share("nigiri_2+", 33)));
}

TEST_F(Gacha, LeavesOutLockedCountriesRetiredDishesAndThoseWithoutAnIngredient) {
  db.run("UPDATE itemTable SET location = 2 WHERE itemId = 'nigiri_1'");
  db.run("UPDATE itemTable SET useInJapan = 0 WHERE itemId = 'nigiri_2'");
  db.run("DELETE FROM itemTable WHERE itemId = 'ingredient_1'");
  EXPECT_THAT(shares(), ElementsAre(share("nothing", 100)));
  unlockCountry(db, "korea");
  // A ranking without a dish to give yields nothing; its 30 or 10 percent does not pass to the
  // others.
  EXPECT_THAT(shares(), ElementsAre(share("nigiri_1", 60), share("nothing", 40)));
}

}  // namespace
}  // namespace game
