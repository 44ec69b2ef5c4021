/*
 * Checks the work at the table: which parts make a dish, how dragging behaves, when a combo
 * breaks, and how containers are emptied, refilled and lent by a helper. Tests tap or drag parts
 * onto the board, take the dish to a guest or to the dustbin, and read the outcome from the day's
 * state, the database and the journal. They share one stage with a target out of reach, so the day
 * is not cut short by bonus time or a boss.
 */
#include "DayFixture.h"

namespace game {
namespace {

using engine::TouchPhase;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class Table : public DayFixture {
protected:
  // Hides the fixture's function of the same name, which is therefore called with its class name;
  // without that the call would look for a match in this class.
  void openShop(std::optional<HelperRecord> helper = {}) {
    DayFixture::openShop("region_1_7", 1'000'000, std::move(helper));
  }
  Vec2 centerOf(std::string_view name) const { return object(name).contentBounds().center(); }
};

TEST_F(Table, APartIsAcceptedOnlyWhereItLeadsToADish) {
  offerFourKinds();
  openShop();
  const struct {
    std::vector<const char*> taps;
    const char* dish;
    int penalty;
  } cases[] = {
      {{"egg", "rice", "rice"}, "rice", 100},
      {{"seaweed", "tuna", "scrollMat", "rice"}, "seaweed_rice", 200},
      {{"rice", "seaweed", "smallsalmonegg", "tuna"}, "rice_seaweed_smallsalmonegg", 290},
      {{"scrollMat", "rice", "salmon", "seaweed", "rice", "rice"}, "mat_seaweed_mat_rice", 200},
      {{"seaweed", "rice", "salmon", "egg"}, "mat_seaweed_mat_rice_salmon", 295},
  };
  double coins = 1000;
  // The order of the rows matters. The fourth lays out the mat and the fifth does not tap it, yet
  // the fifth dish begins with it: the mat stays when a dish is thrown away.
  for (const auto& [taps, dish, penalty] : cases) {
    for (const char* name : taps) tapObject(name);
    EXPECT_EQ(player.dishOnBoard(), dish);
    wait(500ms);
    player.throwDishAway();
    // Only accepted parts are charged: rice and seaweed at 100 each and the salmon egg at 90 make
    // 290, and the refused tuna adds nothing. The five rows take 1085, so the balance falls below
    // zero, to -85.
    EXPECT_EQ(db().getTotalCoin(), coins -= penalty) << dish;
  }
  EXPECT_TRUE(showsText("-85"));
  // Journalled, so that the backend's balance, which the next sign-in restores, has paid them too.
  EXPECT_EQ(journal().earnedCoin, coins - 1000);
  EXPECT_THAT(journal().usedQuantity, ElementsAre(Pair("ingredient_13", -1), Pair("ingredient_9", -1)));
}

TEST_F(Table, WhatIsDraggedStaysUnderTheFingerAndCountsOnlyWhereItIsLetGo) {
  offerShrimp();
  openShop();
  drag(centerOf("rice"), centerOf("dustbin"));
  EXPECT_EQ(player.dishOnBoard(), "");
  drag(centerOf("rice"), centerOf("geta"));
  drag(centerOf("shrimp"), centerOf("geta") + Vec2{70, 0});
  ASSERT_EQ(player.dishOnBoard(), kNigiri);

  const Vec2 guest = waitForOrder().guest;
  const DisplayObject& dish = object(kNigiri);
  // Taken near its rim, because the dish shrinks to 0.4 while it is dragged. If it shrank around
  // its own centre, it would slip from under the finger.
  const Vec2 home = dish.position(), edge = centerOf(kNigiri) + Vec2{65, 0};
  touch(TouchPhase::began, edge);
  for (int frame = 1; frame <= 30; ++frame) {
    const Vec2 finger = edge + (guest - edge) * frame / 30;
    touch(TouchPhase::moved, finger);
    step();
    EXPECT_TRUE(dish.contentBounds().contains(finger)) << frame;
  }
  EXPECT_EQ(dish.xScale, 0.4);
  // The finger is still down here, so the pause itself has to end the drag.
  pressBackKey();
  EXPECT_EQ(dish.position(), home) << "a pause puts the dish back";
  player.answerDialog();

  player.dragDishTo({guest.x, stage().screen.height / 2 + 45});
  EXPECT_EQ(score(), 0);
  player.dragDishTo(guest + Vec2{45, -60});
  EXPECT_EQ(score(), 8);
}

TEST_F(Table, AComboBreaksOnAWrongDishAGuestStillEatingOrAColdBoard) {
  offerShrimp();
  openShop();
  const auto refuse = [&](const char* dish) {
    const auto order = waitForOrder();
    serveNextOrder();
    ASSERT_EQ(day().state.combo, 1);
    player.cook(dish);
    // The rice goes to a guest who waits for something else, the nigiri to the one just served,
    // who is still eating.
    player.dragDishTo(dish == std::string("rice") ? waitForOrder().guest : order.guest);
    EXPECT_EQ(day().state.combo, 0);
    EXPECT_EQ(player.dishOnBoard(), dish);
    EXPECT_TRUE(showsText(text("combobreak")));
  };
  refuse("rice");
  refuse(kNigiri);

  serveNextOrder();
  serveNextOrder();
  // The first two eights come from the two refusals. The combo then starts again, so the next dish
  // brings 8 and the one after it, at a combo of 2, brings 16.
  EXPECT_EQ(score(), 8 + 8 + 8 + 16);
  wait(9200ms);
  EXPECT_EQ(day().state.combo, 2);
  wait(300ms);
  EXPECT_EQ(day().state.combo, 0);
}

TEST_F(Table, AComboBrokenAtTheDustbinIsStampedWhollyOnScreenAndClearOfTheCharge) {
  offerShrimp();
  openShop();
  waitForOrder();
  serveNextOrder();
  player.cook(kNigiri);
  drag(object(kNigiri).localToContent(), centerOf("dustbin"));
  const auto boundsOf = [&](std::string_view start) {
    for (const engine::Text* shown : shown<engine::Text>()) {
      if (shown->text().starts_with(start)) return shown->contentBounds();
    }
    return engine::Box{};
  };
  wait(100ms);  // The stamp lands large, and shrinks to its place.
  int together = 0;
  for (int frame = 0; frame < 60; ++frame, step()) {
    const engine::Box stamp = boundsOf(text("combobreak")), charge = boundsOf("-G$ ");
    // Frames that lack one of the two texts prove nothing and are skipped. The count after the
    // loop makes sure that both were seen together in more than half of the 60.
    if (stamp.empty() || charge.empty()) continue;
    ++together;
    EXPECT_TRUE(stamp.intersected(charge).empty()) << frame;
    EXPECT_LE(stamp.right, stage().screen.right()) << frame;
  }
  EXPECT_GT(together, 30);
}

TEST_F(Table, AnEmptyContainerIsRefilledForDiamondsOrStaysEmpty) {
  offerShrimp(1);
  openShop();
  player.cook(kNigiri);
  waitFor(scene::refillIngredientsController);
  const int seconds = secondsLeft();
  // The dialog is left to go away unpaid, and the clock must have stood still meanwhile.
  waitFor(scene::gamePlayController);
  EXPECT_EQ(secondsLeft(), seconds);
  EXPECT_EQ(stockOf(kShrimp), 0);

  tapObject("shrimp");
  tapObject("shrimp");
  waitFor(scene::refillIngredientsController);
  wait(500ms);
  const Vec2 button = centerOf("refillBtn");
  tap(button);
  tap(button);
  wait(2s);
  EXPECT_LT(secondsLeft(), seconds);
  // Two quick taps buy one refill of 10 portions for 2 diamonds. With the one cooked before, the
  // journal comes to 10 - 1 = 9.
  EXPECT_EQ(stockOf(kShrimp), 10);
  EXPECT_EQ(db().getTotalDiamond(), 18);
  EXPECT_EQ(journal().usedDiamond, -2);
  EXPECT_THAT(journal().usedQuantity, ElementsAre(Pair(kShrimp, 9)));
  EXPECT_EQ(countEvents("gamePlay:refill"), 1);
}

TEST_F(Table, AHelperLendsThreeDishesAtTheirLevelsAndNoneOfThePlayersStock) {
  HelperRecord helper{.sushiLevel = {{"a", 3}}};
  const auto lend = [&](const char* objectId, const char* imgName, const char* ingredient) {
    helper.learnedSushi.push_back({.objectId = objectId,
                                   .type = "nigiri",
                                   .imgName = imgName,
                                   .ingredient = ingredient,
                                   .price = 1000,
                                   .maxLevel = 5});
  };
  // Three equal dishes take up what a helper may lend but share one container, so the tuna that
  // follows is left out.
  for (int same = 0; same < 3; ++same) lend("a", "rice_squid", "ingredient_14");
  lend("b", "rice_tuna", "ingredient_16");
  player.style.refills = true;
  openShop(helper);
  EXPECT_EQ(objects("squid").size(), 1u);
  EXPECT_FALSE(shows("tuna"));

  player.playUntil([&] { return day().state.dailyEarning > 0; });
  // At level 3 a dish brings 120 and a tip of 12, whatever price the record gives. The wait for
  // earnings above zero is needed, since 0 would pass as a multiple too.
  EXPECT_EQ(std::fmod(day().state.dailyEarning, 120 + 12), 0);
  player.playUntil([&] { return countEvents("gamePlay:refill") == 1; });
  EXPECT_EQ(day().state.treasureParams.ownSushiXp, 0);
  EXPECT_EQ(stockOf("ingredient_14"), 0);
  EXPECT_THAT(journal().usedQuantity, IsEmpty());
}

TEST_F(Table, WithoutAHelperItsColumnOnlyAsksForALogin) {
  offerShrimp();
  openShop();
  tapObject("rice");
  // The request lasts as long as the finger is down, and the rice already on the board must stay.
  touch(TouchPhase::began, centerOf("squid_container"));
  EXPECT_THAT(game().ui.toasts.shown(), ElementsAre(text("loginfacebooktogethelper")));
  touch(TouchPhase::ended, centerOf("squid_container"));
  EXPECT_THAT(game().ui.toasts.shown(), IsEmpty());
  EXPECT_EQ(player.dishOnBoard(), "rice");
}

TEST_F(Table, NobodyOrdersWhatHasNoPlaceOnTheTableAndOrdersLeaveTheGamesLuckAlone) {
  db().run("UPDATE itemTable SET learned = 1, inUse = 1, quantity = 50");
  openShop();
  // There have to be more ingredients than places, or nothing could be ordered by mistake.
  ASSERT_GT(day().table.getTotalIngredients(), kMaxIngredientsInUse);
  EXPECT_FALSE(day().state.orderSelection.empty());
  for (const ItemRecord& dish : day().state.orderSelection) {
    EXPECT_TRUE(shows(getItem(db(), dish.ingredient)->refName)) << dish.imgName;
  }

  // Taking an order draws one number, for the look of the next customer.
  engine::Random expected = game().random;
  expected.between(0, 8);
  ASSERT_TRUE(waitUntil([&] { return day().state.friendsHolder.front()->isSummoned(); }));
  EXPECT_EQ(game().random.next(), expected.next());
}

}  // namespace
}  // namespace game
