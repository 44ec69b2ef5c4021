/*
 * Tests the capsule machine, from the tap on a bag to the reward, its payment and its entries in
 * the journal. GachaRig packs the waits that the animations need into enter(), draw() and
 * dismiss(), and the tests tap in between where input has to be ignored. Some tests edit the
 * tables so that the outcome of a draw is certain: every dish known, no reward at all, or a single
 * dish left. Others cover an older saved game, the tutorial and the movement of the balls.
 */
#include "ShopRig.h"
#include "game/datatables/DataTables.h"
#include "game/rules/GameClock.h"
#include "support/SavedGame.h"
#include "support/game/TutorialSteps.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// From the tap on a bag until the reward can be sent away.
constexpr Millis kDrawTime = 7500ms;

struct GachaRig : ShopRig {
  using ShopRig::ShopRig;

  // Taps made while the machine is still coming in might be lost, so the scene gets time to
  // settle.
  void enter() {
    open(scene::gachaController);
    wait(1500ms);
  }

  void dismiss() {
    tap(stage().screen.center());
    wait(1200ms);
  }

  // Runs one draw to its end and sends the reward away, which makes the machine ready for the
  // next. Tests that look at the reward itself tap the bag and wait on their own.
  void draw(std::string_view bag) {
    tapObject(bag);
    wait(kDrawTime);
    dismiss();
  }

  // Covers every row of itemTable, so the ingredients go as well and the fridge is empty
  // afterwards.
  void forgetAllDishes() { db().run("UPDATE itemTable SET unlocked = 0, learned = 0, quantity = 0"); }

  /// Runs the tutorial up to the step that waits at the capsule machine.
  Tutorial& startTutorial() {
    Tutorial& tutorial = game().ui.tutorial;
    skipTutorialTo(tutorial, "usediamondforbettersushi");
    return tutorial;
  }
};

TEST(CapsuleMachine, ANewDishIsPaidOnceAndLearnedAcrossARestart) {
  GachaRig rig;
  rig.forgetAllDishes();
  setBalance(rig, Currency::Diamond, 1);
  // Empties the journal, so that the entries checked later come from the draw alone.
  rig.pushJournal();
  rig.enter();
  rig.tapObject("diamondBtn");
  // Neither the bags nor the back key nor a tap for the reward count before it has been seen.
  for (int second = 0; second < 6; ++second) {
    rig.wait(1s);
    rig.tapObject("palPointBtn");
    rig.pressBackKey();
  }
  // Together with the six seconds of the loop this makes the 7.5 seconds of kDrawTime.
  rig.wait(1500ms);

  // The taps on the other bag during the draw must not have started a second one.
  ASSERT_EQ(getTrainingItems(rig.db()).size(), 1u);
  const ItemRecord dish = getTrainingItems(rig.db()).front();
  const std::string name = rig.text(dish.itemId);
  EXPECT_TRUE(rig.showsText(name));
  EXPECT_EQ(std::ssize(rig.objects("gold_star")), dish.ranking);
  EXPECT_FALSE(rig.shows("backBtn"));
  // One draw writes three entries: the new dish, 30 pieces of its ingredient and the price of one
  // diamond.
  EXPECT_THAT(journalOf(rig.db()), ElementsAre(dish.parseId + " new", dish.ingredient + " 30", "diamond -1"));
  EXPECT_EQ(rig.game().ui.frameGroup.diamondCountText->text(), "0");
  // The learning time runs from within the draw, about four seconds before this point, and does
  // not wait for the reward to be sent away.
  EXPECT_NEAR(dish.completionTime - rig.game().clock.getTime(), dish.waitingTime - 4, 1);
  EXPECT_EQ(rig.phone.notifications.scheduled.back().text, rig.text("itemisready", name));
  EXPECT_EQ(rig.timesTracked({"gacha:premium", "isSushi"}), 1);
  const auto stories = rig.phone.http.sent(":learn");
  ASSERT_EQ(stories.size(), 1u);
  // %3D is the encoded equals sign, so the body is searched for img= followed by the dish's image
  // name.
  EXPECT_THAT(stories[0].body, testing::HasSubstr("img%3D" + dish.imgName));

  rig.dismiss();
  EXPECT_FALSE(rig.shows("reward"));
  EXPECT_TRUE(rig.shows("storeBtn"));
  rig.press("backBtn");
  EXPECT_TRUE(rig.isAt(scene::mainMenuController));

  rig.expectBackendAgrees();
  EXPECT_FALSE(getItem(rig.db(), dish.itemId)->learned);
  // Being away for the whole waiting time finishes the dish. The quantity stays at 30, so the
  // return does not hand out the ingredient again.
  rig.goAway(dish.waitingTime * 1s);
  EXPECT_TRUE(rig.waitUntil([&] { return getItem(rig.db(), dish.itemId)->learned; }));
  EXPECT_EQ(getItem(rig.db(), dish.ingredient)->quantity, 30);
}

TEST(CapsuleMachine, OffersADishWhoseIngredientCameWithALaterBuildAndKeepsWhatThePlayerHad) {
  GachaRig rig;
  // The dish needs an ingredient that the player does not own, because its row is deleted below as
  // if it had never existed.
  const ItemRecord dish = rig.db()
                              .first<ItemRecord>(
                                  "SELECT * FROM dishes WHERE useInJapan = 1 AND location = 1 AND unlocked = 0 "
                                  "AND ingredientId NOT IN (SELECT itemId FROM ingredients WHERE quantity > 0)")
                              .value();
  // A second ingredient, different from the deleted one, carries the player's values through the
  // update.
  const std::string kept = rig.db().value<std::string>(
      "SELECT itemId FROM ingredients WHERE itemId != ? AND quantity = 0 ORDER BY rowid", dish.ingredient);
  const std::string ingredient = dish.ingredient;
  // The old name is a marker. After the relaunch the name must come from the content tables, while
  // quantity, unlocked and learned stay the player's.
  rig.db().run("UPDATE itemTable SET quantity = 40, unlocked = 1, learned = 1, name = 'Old name' WHERE itemId = ?",
               kept);
  rig.db().run("UPDATE itemTable SET quantity = 3 WHERE itemId = 'advertisment_1'");
  rig.db().run("UPDATE decorationTable SET unlocked = 1, inUse = 1 WHERE itemId = 'decoration_107_1'");
  // The comparison gives 1 for sensei_2 and 0 for the others, so exactly one is in use.
  rig.db().run("UPDATE senseiTable SET unlocked = 1, inUse = (itemId = 'sensei_2')");
  rig.db().run("UPDATE dailyRewardTable SET claimed = 1, claimTime = 777 WHERE rewardId = 'reward_2'");
  // The game has to let go of its database before the test opens the same file and deletes rows
  // from it.
  rig.quit();
  {
    // What a build from before the ingredient's addition left behind, with the dish that the backend serves, and
    // without the newest of the other kinds of content.
    sqlite::Database file(rig.phone.folders.documents / "data.db");
    ASSERT_TRUE(file.run({"DELETE FROM itemTable WHERE itemId IN (?, 'advertisment_5')", {ingredient}}));
    ASSERT_TRUE(file.run({"DELETE FROM decorationTable WHERE itemId = 'decoration_108_1'"}));
    ASSERT_TRUE(file.run({"DELETE FROM senseiTable WHERE itemId = 'sensei_3'"}));
    ASSERT_TRUE(file.run({"DELETE FROM dailyRewardTable WHERE rewardId = 'reward_30'"}));
  }

  // Offline, so that whatever the player has comes from the saved game alone.
  rig.phone.http.online = false;
  rig.launchToHub();
  DbManager& db = rig.db();
  const auto& content = rig.game().tables.ingredient;
  const auto row = std::ranges::find(content, ingredient, &IngredientRow::itemId);
  // The lines below dereference row, so the test stops here if the content lacks the ingredient.
  ASSERT_NE(row, content.end());
  // A missing row becomes an empty record, so the comparisons below fail instead of throwing.
  const ItemRecord added = getItem(db, ingredient).value_or(ItemRecord{});
  EXPECT_EQ(added.refName, row->refName);
  EXPECT_EQ(added.storeImg, row->storeImg);
  EXPECT_TRUE(added.quantity == 0 && !added.inUse && !added.unlocked);
  const ItemRecord stocked = getItem(db, kept).value();
  EXPECT_TRUE(stocked.quantity == 40 && stocked.unlocked && stocked.learned);
  EXPECT_EQ(stocked.name, std::ranges::find(content, kept, &IngredientRow::itemId)->name);
  EXPECT_EQ(getItem(db, "advertisment_1")->quantity, 3);
  EXPECT_TRUE(getDecoration(db, "decoration_107_1")->inUse);
  EXPECT_EQ(getInUseSensei(db)->itemId, "sensei_2");
  EXPECT_EQ(db.value<int>("SELECT claimTime FROM dailyRewardTable WHERE rewardId = 'reward_2' AND claimed = 1"), 777);
  // Each upgrade of each decoration has one row. An equal total shows that the deleted row came
  // back and that none was added twice.
  std::size_t grades = 0;
  for (const auto& group : rig.game().tables.decoration) grades += group.upgrade.size();
  EXPECT_EQ(db.value<std::size_t>("SELECT COUNT(*) FROM decorationTable"), grades);
  EXPECT_TRUE(getItem(db, "advertisment_5") && getDecoration(db, "decoration_108_1"));
  EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM senseiTable WHERE itemId = 'sensei_3' AND unlocked = 0"), 1);
  EXPECT_EQ(db.value<int>("SELECT value FROM dailyRewardTable WHERE rewardId = 'reward_30' AND claimed = 0"), 88888);

  rig.open(scene::libraryController);
  EXPECT_TRUE(rig.shows(dish.itemId));

  // Only the new dish may come out of the machine.
  db.run("UPDATE gachaTable SET odd = (rank = ?) * 100", dish.ranking);
  // With the odds at 100 for the dish's rank and 0 for the others, withdrawing the rest of that
  // rank leaves one possible result.
  db.run("UPDATE itemTable SET useInJapan = 0 WHERE ranking = ? AND itemId != ?", dish.ranking, dish.itemId);
  rig.enter();
  rig.draw("palPointBtn");
  EXPECT_THAT(getTrainingItems(db), ElementsAre(testing::Field(&ItemRecord::itemId, dish.itemId)));
}

TEST(CapsuleMachine, TheFreeDrawComesFirstAndThenPalPointsPay) {
  GachaRig rig;
  rig.forgetAllDishes();
  // Every dish is now known, so each draw can only give an ingredient, 25 pieces at a time. The
  // quantities stay at 0, which keeps the fridge from being overfull.
  rig.db().run("UPDATE itemTable SET unlocked = 1, learned = 1");
  setBalance(rig, Currency::PalPoint, 5);
  rig.state().hasDailyGacha = true;
  rig.enter();
  EXPECT_TRUE(rig.showsText(rig.text("freeeveryday")));

  // The free draw is stamped with the time of the tap, not with the time when the reward appears,
  // so the start is noted first.
  const GameTime start = rig.game().clock.getTime();
  rig.draw("palPointBtn");
  EXPECT_EQ(rig.db().dbSettings.lastFreeGachaDateTime, start);
  EXPECT_EQ(rig.db().getTotalPalPoint(), 5);
  EXPECT_FALSE(rig.showsText(rig.text("freeeveryday")));

  rig.draw("palPointBtn");
  // The paid draw took the last five points, so this tap can only bring the toast. The wait after
  // it gives a wrongly started draw time to show up in the journal.
  rig.press("palPointBtn");
  EXPECT_THAT(rig.toasts(), ElementsAre(rig.text("notenoughpalpoint")));
  rig.wait(kDrawTime);
  // The first entry is the setup, which lowers 50 points to 5. The free draw adds only its
  // ingredient, while the paid one adds an ingredient and its price of 5.
  EXPECT_THAT(journalOf(rig.db()),
              ElementsAre("palPoint -45", testing::EndsWith(" 25"), testing::EndsWith(" 25"), "palPoint -5"));
  EXPECT_EQ(rig.timesTracked({"gacha:normal", "isIngredient"}), 2);
  EXPECT_THAT(rig.phone.http.sent(":learn"), IsEmpty());
  rig.expectBackendAgrees();
}

TEST(CapsuleMachine, ADrawWithoutARewardGivesEverythingBack) {
  GachaRig rig;
  // With no odds to choose from, both draws end without a reward.
  rig.db().run("DELETE FROM gachaTable");
  rig.pushJournal();
  rig.state().hasDailyGacha = true;
  rig.enter();
  // A copy, so it keeps the values from before the draws.
  const DbSettings before = rig.db().dbSettings;
  for (const char* bag : {"diamondBtn", "palPointBtn"}) {
    rig.tapObject(bag);
    rig.wait(4500ms);
    EXPECT_THAT(rig.toasts(), ElementsAre(rig.text("pleasetryagain")));
    EXPECT_TRUE(rig.shows("backBtn") && rig.shows("storeBtn"));
  }
  EXPECT_EQ(rig.db().getTotalDiamond(), before.totalDiamond);
  EXPECT_EQ(rig.db().dbSettings.lastFreeGachaDateTime, before.lastFreeGachaDateTime);
  // The failed draw must not use up the free one for the day, and no charge may stay in the
  // journal.
  EXPECT_TRUE(rig.state().hasDailyGacha);
  EXPECT_THAT(journalOf(rig.db()), IsEmpty());
}

TEST(CapsuleMachine, NothingLeavesTheMachineWhileADrawRuns) {
  // The free and the paid draw take different ways through the payment, so the early tap on the
  // store is tried with both.
  for (const bool isFree : {true, false}) {
    SCOPED_TRACE(isFree ? "free" : "paid");
    GachaRig rig;
    rig.db().run("UPDATE itemTable SET unlocked = 1, learned = 1");
    rig.state().hasDailyGacha = isFree;
    rig.enter();
    rig.tapObject("palPointBtn");
    // The store button is still on its way out.
    rig.wait(100ms);
    rig.tapObject("storeBtn");
    rig.wait(kDrawTime);
    ASSERT_TRUE(rig.isAt(scene::gachaController));
    EXPECT_THAT(journalOf(rig.db()), testing::Contains(testing::EndsWith(" 25")));
    // The draw was completed and charged once: nothing for the free one, 5 of 50 points for the
    // paid one.
    EXPECT_EQ(rig.db().getTotalPalPoint(), isFree ? 50 : 45);

    rig.dismiss();
    rig.press("storeBtn");
    EXPECT_TRUE(rig.isAt(scene::storeController));
  }
}

TEST(CapsuleMachine, TheBannerIsLetteredInTheLanguageThatThePlayerReads) {
  const struct {
    const char* edition;
    const char* language;
    const char* banner;
    const char* other;
  } cases[] = {{"world", "en", "congratulation", "congratulation_japan"},
               {"world", "ja", "congratulation_japan", "congratulation"},
               {"japan", "", "congratulation_japan", "congratulation"}};
  for (const auto& [edition, language, banner, other] : cases) {
    SCOPED_TRACE(std::string(edition) + " " + language);
    GachaRig rig({.edition = edition, .language = language});
    setBalance(rig, Currency::Diamond, 1);
    rig.enter();
    rig.tapObject("diamondBtn");
    // The reward is not sent away, since the banner is shown together with it.
    rig.wait(kDrawTime);
    EXPECT_TRUE(rig.shows(banner));
    EXPECT_FALSE(rig.shows(other));
  }
}

TEST(CapsuleMachine, AnOverfullFridgeOrAnEmptyPurseOpensADialogInstead) {
  GachaRig rig;
  rig.state().hasDailyGacha = false;
  // Ten kinds in nine slots are one too many, which is the 1 in the dialog's text.
  fillFridge(rig, 10);
  setBalance(rig, Currency::Diamond, 3);
  rig.enter();
  rig.press("diamondBtn");
  EXPECT_TRUE(rig.showsText(rig.text("expandfridge", 1)));
  rig.press("expandBtn");
  // The expansion costs the three diamonds and brings 12 slots. Taking two away leaves ten slots
  // for ten kinds, and no diamonds for the next draw.
  rig.press("expandBtn");
  rig.db().unlockSlot(-2);

  rig.press("diamondBtn");
  ASSERT_TRUE(rig.isAt(scene::getDiamondController)) << "a fridge that is just full allows a draw";
  rig.press("okBtn");
  rig.press("backBtn");
  ASSERT_TRUE(rig.isAt(scene::gachaController));
  // Closing the offer must leave the machine usable, so a draw with pal points follows and costs 5
  // of the 50.
  rig.press("diamondBtn");
  rig.press("closeBtn");
  rig.draw("palPointBtn");
  EXPECT_EQ(rig.db().getTotalPalPoint(), 45);
}

TEST(CapsuleMachine, TheBallsSettleJumpWithTheKnobAndStayInTheDome) {
  GachaRig rig;
  // Without rewards a draw ends by itself, so the machine can be worked again and again in one
  // visit.
  rig.db().run("DELETE FROM gachaTable");
  for (int visit = 0; visit < 8; ++visit) {
    rig.enter();
    // The pointers belong to the scene that is open now, so they are fetched again on each visit.
    const auto balls = rig.objects("ball");
    ASSERT_EQ(balls.size(), 13u);
    const Box room = Box::around(rig.object("gachaBox").localToContent(), {140, 75});
    const auto meanY = [&] {
      double sum = 0;
      for (const auto* ball : balls) sum += ball->y;
      return sum / 13;
    };
    for (int draw = 0; draw < 4; ++draw) {
      rig.wait(2s);
      // The mean height of the balls at rest. It is measured again 200 ms later to show that they
      // have really settled.
      const double rest = meanY();
      rig.wait(200ms);
      EXPECT_NEAR(meanY(), rest, 0.5);
      double highest = rest;
      rig.tapObject("diamondBtn");
      for (int frame = 0; frame < 210; ++frame) {
        rig.step();
        // y grows downwards, so the smallest mean is the highest point of the jump.
        highest = std::min(highest, meanY());
        // Checked in every frame, because a ball could leave the dome and be back before the draw
        // ends.
        for (const auto* ball : balls) ASSERT_TRUE(room.contains(ball->localToContent())) << ball->x << " " << ball->y;
      }
      EXPECT_GT(rest - highest, 10);
    }
    rig.open(scene::mainMenuController);
  }
}

TEST(CapsuleMachine, TheTutorialAllowsOnlyTheDiamondBagAndThenPointsAtTheStore) {
  GachaRig rig;
  const Tutorial& tutorial = rig.startTutorial();
  rig.enter();
  // The back key, the back button and the other bag must all be ignored at this step, so the scene
  // and the 50 points stay the same.
  rig.pressBackKey();
  rig.press("backBtn");
  rig.draw("palPointBtn");
  EXPECT_TRUE(rig.isAt(scene::gachaController));
  EXPECT_EQ(rig.db().getTotalPalPoint(), 50);

  rig.draw("diamondBtn");
  EXPECT_EQ(tutorial.currentKey(), "usepalpointfornormalsushi");
  rig.wait(2s);
  // A tap on the bubble moves the tutorial on to the step that points at the store button.
  rig.tap(*tutorial.view().bubble());
  rig.wait(2s);
  EXPECT_TRUE(tutorial.isTutorialRan("checkoutsushiinstore"));
  EXPECT_TRUE(tutorial.isActive(rig.object("storeBtn")));
}

TEST(CapsuleMachine, ATutorialThatAsksForAnImpossibleDrawIsSwitchedOff) {
  for (const bool isFridgeOverfull : {false, true}) {
    GachaRig rig;
    // Either cause alone blocks the diamond draw: ten kinds in nine slots, or no diamonds to pay
    // with.
    isFridgeOverfull ? fillFridge(rig, 10) : setBalance(rig, Currency::Diamond, 0);
    const Tutorial& tutorial = rig.startTutorial();
    rig.enter();
    EXPECT_FALSE(tutorial.canRunTut());
    // While the tutorial waits for a draw the back button is dead, so a player who cannot draw
    // would be stuck here if it were not switched off.
    rig.press("backBtn");
    EXPECT_TRUE(rig.isAt(scene::mainMenuController));
  }
}

}  // namespace
}  // namespace game
