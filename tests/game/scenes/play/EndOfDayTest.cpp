/*
 * Opens the end-of-day board with hand-made results and checks what it shows, and what reaches the
 * database and the journal when the player leaves it. The board itself writes no result: nextBtn
 * and homeBtn commit it, while tryAgainBtn drops it. EndOfDay::show prepares each visit, so one
 * test can play several days in a row. The Treasure tests at the end call the medal and bonus
 * rules directly on a saved game, without a screen.
 */
#include "DayFixture.h"
#include "game/rules/Logger.h"
#include "support/SavedGame.h"
#include "support/device/ScriptedDevice.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EndOfDay : public DayFixture {
protected:
  static constexpr char kStage[] = "region_1_3";

  // The target of 1000 puts the second star at 1330 and the third at 1660 in the cases below; 3
  // stamina is the price of another try.
  EndOfDay() { db().run("UPDATE regionTable SET target = 1000, stamina = 3 WHERE regionId = ?", kStage); }

  // Reads the row anew at each call, so it shows what a commit has just written.
  RegionRecord region() const { return getRegion(db(), kStage).value(); }

  void show(DayResult result, Millis time = 2s) {
    // The stage's current row goes into the result, so a best score or target changed before the
    // call counts.
    result.region = region();
    state().selectedSubRegion = result.region;
    open(scene::mainMenuController);
    // Without this the board of an earlier call could be shown again instead of one built for this
    // result.
    scenes().purgeScene(scene::endOfDayController);
    // Emptied after the visit to the hub, so that the journal then holds this day's entries alone.
    db().run("DELETE FROM parseCacheTable");
    open(scene::endOfDayController, result);
    wait(time);
  }

  std::string textOf(std::string_view name) const { return dynamic_cast<Text&>(object(name)).text(); }
};

TEST_F(EndOfDay, TheBoardShowsWhatTheDayDeserves) {
  // One point short of the target, or a lost boss fight even at twice the target, earns no star.
  // The stamp needs an earlier best that is reached: 1330 against 1330 gets it, 1000 against 0
  // doesn't. The best shown is the higher of the two scores.
  const struct {
    double score, best;
    bool isBossSuccess;
    int stars;
    bool isStamped;
    const char* shownBest;
  } cases[] = {{999, 0, true, 0, false, "999"},
               {2000, 0, false, 0, false, "2,000"},
               {1000, 0, true, 1, false, "1,000"},
               {1330, 1330, true, 2, true, "1,330"},
               {1660, 1700, true, 3, false, "1,700"}};
  const int adverts = phone.interstitials.requests;
  for (const auto& day : cases) {
    SCOPED_TRACE(day.score);
    db().run("UPDATE regionTable SET currentMax = ? WHERE regionId = ?", day.best, kStage);
    show({.totalXp = day.score, .dailyEarning = 1250, .isBossSuccess = day.isBossSuccess});
    EXPECT_TRUE(showsText(text(day.stars > 0 ? "levelcleared" : "failed")));
    // Each star that shows counts as 1, so the sum is the number of stars.
    EXPECT_EQ(shows("bronze_star") + shows("silver_star") + shows("gold_star"), day.stars);
    EXPECT_EQ(shows("high_score"), day.isStamped);
    EXPECT_EQ(shows("tryAgainBtn"), day.stars == 0);
    EXPECT_EQ(shows("fatto_thumb"), day.isBossSuccess);
    EXPECT_THAT(textOf("best"), testing::EndsWith(day.shownBest));
    EXPECT_EQ(textOf("coins"), "1,250");
  }
  EXPECT_EQ(countEvents("endOfDay:failed"), 1);
  EXPECT_EQ(phone.interstitials.requests, adverts + 5);
}

TEST_F(EndOfDay, AMedalAndALevelComeBeforeTheResultWhichIsCommittedOnce) {
  // The hub would hand the result in at once, which takes it out of the journal.
  phone.http.online = false;
  // 6000 + 3500 = 9500 passes a level, which brings up the congratulation.
  db().set(&DbSettings::userXp, 6000);
  const int palPoints = db().getTotalPalPoint();
  show({.helper = HelperRecord{.objectId = "friend"},
        .totalXp = 3500,
        .isBossSuccess = true,
        .isSpecialBossSuccess = true,
        .treasureParams = {.ownSushiXp = 3500, .targetXp = 1000, .countryId = 1, .stageId = 3}},
       1s);
  EXPECT_TRUE(shows("silver_medal"));
  wait(3s);
  EXPECT_TRUE(shows("congratulation"));
  EXPECT_FALSE(shows("nextBtn"));
  wait(4s);
  // The medal and the level have been shown, but nothing is journalled before the player moves on.
  EXPECT_THAT(journalOf(db()), IsEmpty());

  // The spot is kept because the first tap leaves the board; the second must not commit the result
  // again.
  const Vec2 next = object("nextBtn").contentBounds().center();
  tap(next);
  tap(next);
  EXPECT_EQ(scenes().currentName(), scene::mainMenuController);
  EXPECT_EQ(db().getUserXp(), 9500);
  EXPECT_EQ(db().getTotalDiamond(), 31);
  EXPECT_EQ(db().getTotalPalPoint(), palPoints + 5);
  // The gain from 20 to 31 diamonds stands in the journal as a positive 11.
  EXPECT_EQ(journal().usedDiamond, 11);
  EXPECT_EQ(journal().userXp, 3500);
  EXPECT_TRUE(region().beatBoss);
  EXPECT_EQ(region().currentMax, 3500);
  const auto results = getStageOperations(db()).stageResults;
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].beatSpecialBoss);
  EXPECT_EQ(results[0].helperId, "friend");
}

TEST_F(EndOfDay, AFailedDayKeepsOnlyABetterScoreAndARealHelpersPoints) {
  show({.helper = HelperRecord{.objectId = "friend"}, .totalXp = 800});
  tapObject("homeBtn");
  EXPECT_THAT(journalOf(db()), ElementsAre("palPoint 5", "diamond 0"));
  // A fake helper earns no pal points. This day's 300 also stays below the 800 just stored, so the
  // best score isn't replaced.
  show({.helper = HelperRecord{.fakeHelper = true}, .totalXp = 300});
  tapObject("homeBtn");
  EXPECT_THAT(journalOf(db()), ElementsAre("diamond 0"));
  EXPECT_EQ(region().currentMax, 800);
  EXPECT_FALSE(region().beatBoss);
  EXPECT_EQ(db().getUserXp(), 0);
}

TEST_F(EndOfDay, ACommitThatFailsAtItsLastWriteLeavesNothingBehind) {
  show({.totalXp = 1500, .isBossSuccess = true});
  // FAIL stops the statement but, in SQLite, doesn't undo what was written before it. The empty
  // journal and the unchanged experience below therefore depend on the commit rolling itself back.
  db().run("CREATE TRIGGER diskFull BEFORE UPDATE OF currentMax ON regionTable BEGIN SELECT raise(FAIL, 'full'); END");
  tapObject("nextBtn");
  EXPECT_THAT(journalOf(db()), IsEmpty());
  EXPECT_EQ(db().getUserXp(), 0);
  EXPECT_FALSE(region().beatBoss);
}

TEST_F(EndOfDay, TryingAgainChecksStaminaThenStockAndCommitsNothing) {
  // One less than the stage asks for, so the stamina check comes up before the empty menu is
  // noticed.
  db().set(&DbSettings::totalStamina, 2);
  db().set(&DbSettings::staminaEndTime, phone.system.now() + 600);
  show({.helper = HelperRecord{.objectId = "friend"}, .totalXp = 800});
  const auto tryAgain = [this](std::string_view dialog) {
    waitFor(scene::endOfDayController);
    tapObject("tryAgainBtn");
    waitFor(dialog);
    wait(1s);
  };
  tryAgain(scene::refillStaminaController);
  pressBackKey();

  // Now the stamina is enough and the stock is checked: with nothing on the menu the warning
  // offers no way to continue.
  db().set(&DbSettings::totalStamina, 3);
  tryAgain(scene::warningController);
  EXPECT_FALSE(shows("continueBtn"));
  pressBackKey();
  tapObject("gachaBtn");
  EXPECT_FALSE(state().goGacha) << "The board was already leaving.";

  // Ten portions still bring the warning, but now with a button to go on regardless.
  offerShrimp(10);
  tryAgain(scene::warningController);
  tapObject("continueBtn");
  waitFor(scene::inGameBoosterController);
  // The new day starts without the helper of the day that was dropped.
  EXPECT_FALSE(day().state.helper);
  EXPECT_THAT(journalOf(db()), IsEmpty());
  EXPECT_EQ(region().currentMax, 0);
}

TEST_F(EndOfDay, LovingTheGameOnTheFourthClearedDayIsWorthTenDiamonds) {
  // Three of these four days are cleared. The failed one doesn't count, so no question is waiting
  // yet.
  for (const bool isCleared : {true, true, false, true}) show({.totalXp = 1000, .isBossSuccess = isCleared}, 0s);
  EXPECT_EQ(phone.alerts.waiting(), 0u);
  show({.totalXp = 1000, .isBossSuccess = true});
  phone.alerts.answer(0);
  EXPECT_EQ(db().getTotalDiamond(), 30);
  // The reward is journalled at once, while the day's own result is still uncommitted.
  EXPECT_THAT(journalOf(db()), ElementsAre("diamond 10"));
}

TEST(Treasure, ADayEarnsOnlyAMedalBetterThanTheStagesOwn) {
  SavedGame saved;
  device::ScriptedDevice simulator({.isSimulator = true});
  const Config config({}, simulator.system.info());
  Logger log("treasureHelper", config, simulator.console, simulator.logAnalytics);
  // Plays stage 1 of country 1 with a target of 100; 0 stands for no new medal.
  const auto grade = [&](double ownSushiXp, bool hasComboBreak = false) {
    return checkTreasure(saved.db, shippedTables(), {hasComboBreak, ownSushiXp, 100, 1, 1}, log).value_or(0);
  };
  // Braces evaluate from left to right, so each call meets the medal stored by those before it. A
  // broken combo spoils even 500, and 200 is not yet above twice the target. 300 gives medal 1,
  // which 201 can't better; 400 gives 2, 300 is then too little, and 401 gives 3.
  const std::vector grades{grade(500, true), grade(200), grade(300), grade(201), grade(400), grade(300), grade(401)};
  EXPECT_THAT(grades, ElementsAre(0, 0, 1, 0, 2, 0, 3));
  EXPECT_THAT(simulator.console.lines,
              ElementsAre("treasureHelper: medal 1 on region_1_1", "treasureHelper: medal 2 on region_1_1",
                          "treasureHelper: medal 3 on region_1_1"));
}

TEST(Treasure, ABonusIsTheShareOfMedalsTimesAllTreasuresOfItsEffect) {
  SavedGame saved;
  DataTables tables;
  tables.treasure = {
      {{{.effect = TreasureEffect::MoreMoney, .value = 10}, {.effect = TreasureEffect::MoreTime, .value = 50}}},
      {{{.effect = TreasureEffect::MoreMoney, .value = 20}, {.effect = TreasureEffect::MoreMoney, .value = 30}}}};
  saved.db.run("UPDATE regionTable SET treasureId = 1, isTreasureCollected = 2 WHERE regionId = 'region_1_1'");
  // This stage has a treasure but no medal, so it enlarges the possible total without adding to
  // what is collected.
  saved.db.run("UPDATE regionTable SET treasureId = 1 WHERE regionId = 'region_2_1'");
  const TreasureEffects effects = getAllTreasureEffects(saved.db, tables);
  // Two medals of the six that two stages can hold are a third. MoreMoney adds up to 10 + 20 + 30
  // = 60 percent, and a third of that gives 1.2.
  EXPECT_DOUBLE_EQ(effects.moreMoney, 1.2);
  EXPECT_EQ(effects.moreTime, 1);
}

}  // namespace
}  // namespace game
