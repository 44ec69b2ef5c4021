/*
 * Plays whole days of the game with a simulated player and single touches, then checks the day's
 * result against the database and the journal of changes. A test puts dishes on the menu, opens a
 * shop with a score target, and lets the player act until a condition holds or the day is over.
 * What the journal reports must agree with what the database gained or lost, so many checks
 * compare the two. Unless a test sets them otherwise, the sums start from 1000 coins, 20 diamonds,
 * 20 stamina and 200 portions, and a shrimp dish scores 8.
 */
#include "DayFixture.h"
#include "game/datatables/DataTables.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// A score target that the tests do not come near, so neither bonus time nor a boss begins until a
// test lowers it.
constexpr int kOutOfReach = 1'000'000;

class Day : public DayFixture {
protected:
  // Reads the result from the parameters of the scene that playDay ends on, so that has to be the
  // end of the day. The result is a copy and stays usable after commit has left that scene.
  DayResult finishDay() {
    player.playDay();
    return *scenes().current()->params<DayResult>();
  }

  /// Goes on from the result towards the hub, and gives the journal as that leaves it.
  ChangeSet commit(const char* button) {
    // A button that never shows up is reported here but does not stop the helper. The journal is
    // read straight after the tap, before any more time passes.
    EXPECT_TRUE(waitUntil([&] { return shows(button); }));
    wait(3s);
    tapObject(button);
    return journal();
  }

  // Hands out the boss himself and not a copy, so his orders and patience are always current when
  // read through it. Callers read it before they finish the day, since it must not outlive him.
  FriendController& playUntilBoss(BossType type) {
    player.playUntil([&] { return day().state.boss && day().state.bossType == type; });
    return *day().state.boss;
  }

  // Leaves the continue dialog unanswered, so that it runs out and ends the day.
  void waitOutContinue() {
    waitFor(scene::continueController, 200s);
    waitFor(scene::endOfDayController);
  }

  // Grants one continue just before the dialog is answered, so a test decides each time whether
  // the day is bought back.
  void payContinue() {
    waitFor(scene::continueController, 200s);
    player.style.continues = 1;
    player.answerDialog();
  }
};

TEST_F(Day, TheTutorialTeachesItsThirtyStepsWithPortionsThatAreNoStock) {
  player.enterStage("region_1_0");
  EXPECT_FALSE(shows("pauseBtn"));

  player.playUntil([&] { return game().ui.tutorial.currentKey() == "dragtamago"; });
  // Thrown away in the middle of the lesson that needs it, to prove that the tutorial puts the
  // same dish back.
  player.throwDishAway();
  EXPECT_EQ(player.dishOnBoard(), "rice_egg_seaweed") << "the lesson could not go on without it";

  const DayResult result = finishDay();
  std::vector<std::string> shown, expected;
  for (const auto& event : phone.analytics.designEvents) {
    if (event.area == "tutorial") shown.push_back(event.id);
  }
  // Comparing the whole lists checks the order of the steps as well, and would catch one that is
  // reported twice.
  for (int step = 0; step < 30; ++step) expected.push_back("tutorial:" + std::string(tutorialPlan()[step].key));
  EXPECT_EQ(shown, expected);
  EXPECT_TRUE(result.isBossSuccess);
  EXPECT_GE(result.totalXp, result.region.target);

  // Four dishes at 85, 90, 90 and 95 with a tenth for a tip, less the seaweed that was thrown away.
  EXPECT_EQ(result.dailyEarning, 94 + 99 + 99 + 105);
  // 85 with its tip is 93.5 and counts as 94. The four sums make 397; the 100 for the seaweed is
  // missing from the balance and the journal but not from dailyEarning, so the player ends with
  // 1297.
  EXPECT_EQ(db().getTotalCoin(), 1000 + result.dailyEarning - 100);
  EXPECT_EQ(journal().earnedCoin, result.dailyEarning - 100);
  EXPECT_THAT(journal().usedQuantity, IsEmpty());
  EXPECT_EQ(db().value<int>("SELECT COUNT(*) FROM ingredients WHERE quantity != 0"), 0);
}

TEST_F(Day, WalkingOutOfTheTutorialSwitchesItOff) {
  player.enterStage("region_1_0");
  wait(200ms);
  // Pressed 200 ms into the stage, before the first step is reported, which is why its event is
  // counted as zero below.
  pressBackKey();
  wait(2s);
  tapObject("homeBtn");
  waitFor(scene::mainMenuController);
  wait(2s);
  EXPECT_FALSE(game().ui.tutorial.canRunTut());
  EXPECT_EQ(countEvents("tutorial:welcometotamberlo"), 0);
}

TEST_F(Day, AClearedDayAddsUpFromTheFirstOrderToTheCommit) {
  offerFourKinds();
  db().run("UPDATE itemTable SET quantity = 1 WHERE itemId = 'advertisment_1'");
  openShop("region_1_1");
  const FriendController& boss = playUntilBoss(BossType::Normal);
  EXPECT_EQ(boss.kind, "boss");
  EXPECT_EQ(boss.orders().size(), 5u);
  EXPECT_FALSE(shows("specialBossTimerBar"));

  const DayResult result = finishDay();
  EXPECT_TRUE(result.isBossSuccess);
  EXPECT_FALSE(result.treasureParams.hasComboBreak);
  EXPECT_EQ(db().getTotalStamina(), 18);
  EXPECT_EQ(stockOf("advertisment_1"), 0);
  EXPECT_GT(result.dailyEarning, 5 * 85);
  EXPECT_EQ(db().getTotalCoin(), 1000 + result.dailyEarning);

  const ChangeSet changes = commit("nextBtn");
  EXPECT_EQ(changes.earnedCoin, result.dailyEarning);
  EXPECT_EQ(changes.userXp, result.totalXp);
  EXPECT_FALSE(changes.usedQuantity.empty());
  // The journal's quantities are signed: seven portions used are -7, and the stock must then read
  // 193.
  for (const auto& [itemId, used] : changes.usedQuantity) EXPECT_EQ(stockOf(itemId), 200 + used);
  EXPECT_TRUE(getRegion(db(), "region_1_1")->beatBoss);
}

TEST_F(Day, ReachingTheTargetTurnsTheSecondsLeftIntoScore) {
  offerShrimp();
  openShop("region_1_7", 8);
  serveNextOrder();
  tapObject("rice");
  EXPECT_EQ(player.dishOnBoard(), "") << "bonus time takes no touches";
  ASSERT_TRUE(waitUntil([&] { return score() > 8; }, 1200ms));
  // When the score first rises, one second has already been turned into points, so it is added
  // back. With 40 seconds showing, 41 count, and the score must end at 8 + 410 = 418.
  const int seconds = secondsLeft() + 1;
  ASSERT_TRUE(waitUntil([&] { return showsText(text("incomingboss")); }, 7s));
  EXPECT_EQ(score(), 8 + 10 * seconds);
}

TEST_F(Day, AGuestWhoIsLeavingWhenTheTargetIsReachedPaysOnce) {
  offerShrimp();
  player.style.pace = 0ms;
  for (const bool isWalkingOut : {false, true}) {
    openShop("region_1_7", kOutOfReach);
    const int stock = stockOf(kShrimp);
    // Far enough from the door to be still on the way when a second leave would fall due.
    wait(8s);
    const auto isOnTheWay = [&](const Ref<FriendController>& guest) {
      // The two rounds catch the guest in different states, first by isLeaving and then by no
      // longer being seated. In both he has no orders left and is still well inside the room.
      return guest->x > 250 && guest->orders().empty() && (isWalkingOut ? !guest->sitDown() : guest->isLeaving());
    };
    player.playUntil(
        [&] { return std::ranges::any_of(day().state.friendsHolder, isOnTheWay) && !player.orders().empty(); });
    // Lowered in the middle of the day, so that the very next dish meets the target while that
    // guest is still walking.
    day().state.subRegion.target = score() + 1;
    serveNextOrder();
    ASSERT_TRUE(day().state.missionComplete);
    wait(8s);
    // Counted from the stock at the start of this round, since the second round goes on with what
    // the first has left.
    const int dishes = stock - stockOf(kShrimp);
    // A dish pays 80 and a tip of at most 8. Five dishes must bring 400 to 440, and a guest who
    // paid twice would add at least 80 and break the upper bound.
    EXPECT_GE(day().state.dailyEarning, 80 * dishes);
    EXPECT_LE(day().state.dailyEarning, 88 * dishes);
    open(scene::mainMenuController);
  }
}

TEST_F(Day, ATargetReachedDuringLastOrdersBringsOneBossAndNoBonus) {
  offerShrimp();
  openShop("region_1_4", 8);
  // Below zero the clock has run out and last orders begin. The target is still unmet, so the next
  // dish meets it with no seconds left to convert, and the score stays at 8.
  ASSERT_TRUE(waitUntil([&] { return secondsLeft() < 0; }, 70s));
  wait(500ms);
  EXPECT_TRUE(showsText(text("lastorderfast")));
  player.playUntil([&] { return score() > 0; });
  ASSERT_TRUE(waitUntil([&] { return static_cast<bool>(day().state.boss); }));
  EXPECT_EQ(score(), 8);
  EXPECT_TRUE(finishDay().isBossSuccess);
  // One portion went to the guest who met the target and eight to the boss, which leaves 191. A
  // second boss would have used more.
  EXPECT_EQ(stockOf(kShrimp), 200 - 1 - 8);
}

TEST_F(Day, AMistakeWithTheNormalBossCostsAContinueOrTheDay) {
  offerShrimp();
  openShop("region_1_1", 8);
  playUntilBoss(BossType::Normal);
  const auto slip = [&] {
    serveNextOrder();
    tapObject("rice");
    player.throwDishAway();
    EXPECT_TRUE(showsText(text("mademistake")));
  };
  slip();
  payContinue();
  EXPECT_EQ(db().getTotalDiamond(), 19);
  slip();
  // Read after the slip, so the price of the spoilt rice is already out of the balance and a later
  // change could come only from the boss.
  const double coins = db().getTotalCoin();
  const DayResult result = finishDay();
  EXPECT_FALSE(result.isBossSuccess);
  EXPECT_TRUE(result.treasureParams.hasComboBreak);
  EXPECT_EQ(db().getTotalCoin(), coins) << "a boss who is given up on pays nothing";
  EXPECT_EQ(commit("homeBtn").userXp, 0);
  EXPECT_FALSE(getRegion(db(), "region_1_1")->beatBoss);
}

TEST_F(Day, TheWeeklyBossForgivesABreakButNotDelayAndPaysAgainWhenHeldBack) {
  offerShrimp();
  openShop("region_1_5", 8);
  const FriendController& boss = playUntilBoss(BossType::Weekly);
  EXPECT_EQ(boss.kind, "japanpresident");
  const double before = day().state.dailyEarning;
  serveNextOrder();
  tapObject("rice");
  player.throwDishAway();
  EXPECT_FALSE(day().state.isPaused);

  // First the time bar runs out, and then, with a new bar, the boss's patience.
  ASSERT_TRUE(waitUntil([&] { return boss.satisfactionLevel() == 0 || day().state.isPaused; }, 30s));
  while (day().state.dailyEarning == before) payContinue();
  // The loop pays for continues until the earnings move, and they move by a bare 80, without the
  // tip of 8. The nine dishes after that bring 88 each, so the boss adds 80 + 792 = 872 in the
  // end.
  EXPECT_EQ(day().state.dailyEarning, before + 80);
  EXPECT_TRUE(boss.sitDown());
  // The new bar is set for the nine dishes still due, at 2700 each.
  EXPECT_EQ(day().view.specialBossTimerBar->getGoalValue(), 9 * 2700);

  const DayResult result = finishDay();
  EXPECT_TRUE(result.isBossSuccess);
  EXPECT_EQ(result.dailyEarning, before + 80 + 9 * 88);
  // The number of continues can stand for their cost because the first ones cost one diamond each.
  // From the fifth on the price is higher, and this check would no longer hold.
  EXPECT_EQ(journal().usedDiamond, -db().dbSettings.continueCount.value());
  EXPECT_EQ(db().getTotalDiamond(), 20 + journal().usedDiamond);
  for (const auto& [itemId, used] : journal().usedQuantity) EXPECT_EQ(stockOf(itemId), 200 + used);
  // The rice in the dustbin costs 100.
  EXPECT_EQ(commit("nextBtn").earnedCoin, result.dailyEarning - 100);
}

TEST_F(Day, TheBoosterBringsTheSpecialBossWhoIsWorthTenDiamonds) {
  offerShrimp();
  player.style.booster = "specialboss";
  openShop("region_1_6", 8);
  const FriendController& boss = playUntilBoss(BossType::Special);
  EXPECT_EQ(boss.kind, "fatto");
  EXPECT_EQ(boss.orders().size(), 20u);
  const DayResult result = finishDay();
  EXPECT_TRUE(result.isBossSuccess && result.isSpecialBossSuccess);
  // One dish meets the target, the last twenty are the special boss's own orders, and ten are
  // served in between, which leaves 169.
  EXPECT_EQ(stockOf(kShrimp), 200 - 1 - 10 - 20);
  const int diamonds = commit("nextBtn").usedDiamond;
  // The booster costs 3 diamonds and the boss brings 10. The comparison adds one more once the
  // experience has reached 7000, so the sum is 7 or 8.
  EXPECT_EQ(diamonds, -3 + 10 + (db().getUserXp() >= 7000));
  EXPECT_EQ(db().getTotalDiamond(), 20 + diamonds);
}

TEST_F(Day, TheSpecialBossMayBeDeclinedAndOneMistakeWithHimLosesTheStage) {
  offerShrimp();
  for (const bool challenges : {false, true}) {
    player.style.challenges = challenges;
    openShop("region_1_6", 8);
    const FriendController& boss = playUntilBoss(BossType::Normal);
    player.playUntil([&] { return boss.orders().empty(); });
    // Looks for a seed whose first draw from 1 to 100 is at most 30. It is set only when the
    // normal boss has no orders left, because draws made while playing would use that number up
    // before the fight is offered.
    std::uint64_t luckySeed = 0;
    while (engine::Random(luckySeed).between(1, 100) > 30) ++luckySeed;
    game().random.reseed(luckySeed);
    waitFor(scene::confirmFightSpecialBossController);
    if (challenges) {
      playUntilBoss(BossType::Special);
      serveNextOrder();
      tapObject("rice");
      player.throwDishAway();
    }
    EXPECT_EQ(finishDay().isBossSuccess, !challenges);
    // Both rounds share one balance: declining leaves the 20 alone, and taking up the fight costs
    // 2 although it is lost.
    EXPECT_EQ(db().getTotalDiamond(), challenges ? 18 : 20);
    EXPECT_EQ(countEvents("gamePlay:fightSpecialBoss"), challenges);
  }
}

TEST_F(Day, AMissedTargetOffersAFreshClockAtARisingPrice) {
  offerShrimp();
  db().set(&DbSettings::continueCount, 3);
  openShop("region_1_1", kOutOfReach);
  for (const int diamondsLeft : {19, 17}) {
    waitFor(scene::continueController, 120s);
    // The place is kept because the second tap has to land there even if the first has closed the
    // dialog. The pair may buy only one continue: it costs 1 after three earlier ones and 2 after
    // four, so 20 falls to 19 and then to 17.
    const Vec2 button = object("continueBtn").contentBounds().center();
    tap(button);
    tap(button);
    EXPECT_EQ(db().getTotalDiamond(), diamondsLeft);
    EXPECT_EQ(secondsLeft(), 60);
  }
  serveNextOrder();
  waitOutContinue();
  const ChangeSet changes = commit("homeBtn");
  EXPECT_EQ(changes.usedDiamond, -3);
  EXPECT_THAT(changes.usedQuantity, ElementsAre(Pair(kShrimp, -1)));
  EXPECT_EQ(changes.userXp, 0);
  EXPECT_EQ(db().dbSettings.continueCount, 5);
  EXPECT_EQ(db().getTotalStamina(), 18);
}

TEST_F(Day, TheDayWaitsWhileAPlayerWithoutDiamondsIsOfferedSome) {
  offerShrimp(1);
  db().set(&DbSettings::totalDiamond, 0);
  const auto tryToPay = [&](std::string_view dialog, const char* control) {
    waitFor(dialog, 120s);
    wait(1s);
    const int seconds = secondsLeft();
    tap(*shown<Button>(&object(control)).at(0));
    waitFor(scene::getDiamondController);
    // Neither the time in the background nor that in the diamond shop may count, so the seconds
    // read before the tap must still stand when the dialog is back.
    goAway(5s);
    wait(20s);
    pressBackKey();
    waitFor(dialog);
    EXPECT_EQ(secondsLeft(), seconds) << dialog;
  };
  player.enterStage("region_1_1");
  tryToPay(scene::inGameBoosterController, "extratime");
  player.answerDialog();
  // The single shrimp goes into this dish, which empties the container and brings up the refill
  // dialog.
  player.cook(kNigiri);
  tryToPay(scene::refillIngredientsController, "refillBtn");
  tryToPay(scene::continueController, "continueBtn");
  waitFor(scene::endOfDayController);
  EXPECT_EQ(db().getTotalDiamond(), 0);
  EXPECT_EQ(stockOf(kShrimp), 0);
}

TEST_F(Day, BoostersAndMedalsChangeTheDayAsTheySay) {
  const struct {
    const char* booster;
    bool hasMedals;
    int seconds, score;
    double timeFactor;
  } cases[] = {{"", false, 60, 8, 1},
               {"doublecoin", false, 60, 24, 1},
               {"extratime", false, 90, 8, 1},
               {"speed", false, 60, 8, 0.1},
               {"", true}};
  offerShrimp();
  phone.http.online = false;
  // Copied and not bound by reference, because the last row is filled in only when the strength of
  // the medals is known.
  for (auto expected : cases) {
    SCOPED_TRACE(expected.booster);
    if (expected.hasMedals) {
      db().run("UPDATE regionTable SET isTreasureCollected = 3");
      const TreasureEffects medals = getAllTreasureEffects(db(), game().tables);
      // Makes sure that the medals' effect can be measured: a meal of 3000 ms shrinks to less than
      // 2858 ms, far more than the tolerance of 20 ms below.
      ASSERT_GT(medals.fasterCustomer, 1.05);
      expected = {"", true, operationTimeFor(60, medals.moreTime, 0), 8, 1 / medals.fasterCustomer};
    }
    const int diamonds = db().getTotalDiamond();
    player.style.booster = expected.booster;
    player.style.pace = 0ms;
    openShop("region_1_1", kOutOfReach);
    EXPECT_EQ(secondsLeft(), expected.seconds);
    // The negation is 1 for a chosen booster and 0 for none, which is also the price in diamonds.
    EXPECT_EQ(db().getTotalDiamond(), diamonds - !player.style.booster.empty());

    serveNextOrder();
    EXPECT_EQ(score(), expected.score);
    const Millis start = stage().timers.now();
    ASSERT_TRUE(waitUntil([&] { return !day().state.friendsHolder.front()->isConsuming(); }));
    EXPECT_NEAR((stage().timers.now() - start).count(), 3000 * expected.timeFactor, 20);
    open(scene::mainMenuController);
  }
  // Three of the five days buy a booster and each day sells one dish, so the journal must hold the
  // sum of the whole loop.
  EXPECT_EQ(db().getTotalDiamond(), 20 - 3);
  EXPECT_EQ(journal().usedDiamond, -3);
  EXPECT_EQ(stockOf(kShrimp), 200 - 5);
  EXPECT_THAT(journal().usedQuantity, ElementsAre(Pair(kShrimp, -5)));
  EXPECT_EQ(journal().earnedCoin, db().getTotalCoin() - 1000);
}

TEST_F(Day, AnUnservedCustomerSoursStepByStepAndLeavesWithoutPaying) {
  offerShrimp();
  openShop("region_1_1", kOutOfReach);
  waitForOrder();
  // The Ref does not keep the guest alive. It turns empty when he is removed, and the last wait
  // below relies on that.
  const Ref<FriendController> guest = day().state.friendsHolder.front();
  const Millis seated = stage().timers.now();
  ASSERT_TRUE(waitUntil([&] { return guest->satisfactionLevel() == 2; }));
  // Measured and not fixed, because a step may take from 5 to 8 seconds. With 6 seconds, the guest
  // has to get up 4 * 6 + 1 = 25 seconds after he was first seen waiting.
  const double step = std::round((stage().timers.now() - seated) / 1s);
  EXPECT_TRUE(step >= 5 && step <= 8) << step;
  ASSERT_TRUE(waitUntil([&] { return !guest->sitDown(); }, 30s));
  EXPECT_NEAR((stage().timers.now() - seated) / 1s, 4 * step + 1, 0.02);
  EXPECT_TRUE(waitUntil([&] { return !guest; }));
  EXPECT_EQ(db().getTotalCoin(), 1000);
  EXPECT_FALSE(day().state.treasureParams.hasComboBreak);
}

TEST_F(Day, APauseFreezesEverythingHoweverItComes) {
  offerShrimp();
  openShop("region_1_7", kOutOfReach);
  serveNextOrder();
  const auto snapshot = [&] {
    std::vector<double> values{1. * secondsLeft(), day().view.comboBar->getBarValue(),
                               day().state.walkInTimer.remaining().count()};
    for (const auto& guest : day().state.friendsHolder)
      values.insert(values.end(), {guest->x, 1. * guest->isConsuming(), 1. * guest->satisfactionLevel()});
    return values;
  };
  const std::function<void()> ways[] = {[&] { tapObject("pauseBtn"); }, [&] { pressBackKey(); }, [&] { goAway(30s); }};
  for (const auto& pause : ways) {
    wait(300ms);
    pause();
    ASSERT_TRUE(isAt(scene::gamePauseController));
    const auto frozen = snapshot();
    wait(40s);
    tapObject("resumeBtn");
    // Pointwise also wants equal lengths, so a guest who came or went during the pause would fail
    // it too.
    EXPECT_THAT(snapshot(), testing::Pointwise(testing::DoubleNear(1e-6), frozen));
    wait(200ms);
    EXPECT_NE(snapshot(), frozen);
  }
  // Three pauses were made, but only one of the ways reports this event.
  EXPECT_EQ(countEvents("gamePlay:pause"), 1);
}

/// Where everything stands that runs on that clock.
void addPoses(const DisplayObject& object, const engine::TimerManager& clock, std::vector<double>& poses) {
  // An object on another clock is left out, but its children are still visited, as they are
  // compared by their own clocks.
  if (object.clock() == &clock) {
    poses.insert(poses.end(), {object.x, object.y, object.xScale, object.yScale, object.rotation, object.alpha});
  }
  if (const auto* group = dynamic_cast<const Group*>(&object)) {
    for (const auto& child : group->children()) addPoses(*child, clock, poses);
  }
}

TEST_F(Day, APauseStopsEverythingOnTheDaysClockAndNothingElse) {
  offerShrimp();
  openShop("region_1_7", kOutOfReach);
  serveNextOrder();
  wait(300ms);
  const auto snapshot = [&] {
    std::vector<double> values{1. * secondsLeft(), day().view.comboBar->getBarValue(),
                               day().state.walkInTimer.remaining().count()};
    for (const auto& guest : day().state.friendsHolder) values.push_back(guest->satisfactionLevel());
    addPoses(day().view, day().timers, values);
    return values;
  };
  tapObject("pauseBtn");
  ASSERT_TRUE(isAt(scene::gamePauseController));
  // The dialog runs on the stage's time, as would any animation of its own.
  DisplayObject& resume = object("resumeBtn");
  const double resumeY = resume.y;
  // Shows that the stage's time goes on. Had everything stopped, the frozen snapshot would match
  // for the wrong reason.
  resume.tweenTo({.y = resumeY + 20, .time = 1s});
  const Millis pausedAt = day().timers.now();
  const auto frozen = snapshot();
  // At six values an object, this means that some eighty objects are compared and the test cannot
  // pass on an empty list.
  ASSERT_GT(frozen.size(), 500U);

  wait(60s);
  EXPECT_EQ(snapshot(), frozen);
  EXPECT_EQ(day().timers.now(), pausedAt);
  EXPECT_DOUBLE_EQ(resume.y, resumeY + 20);

  resume.y = resumeY;
  tapObject("resumeBtn");
  wait(500ms);
  EXPECT_NE(snapshot(), frozen);
  EXPECT_NEAR((day().timers.now() - pausedAt) / 1ms, 500, 20);
}

TEST_F(Day, APauseInBonusTimeCanBeAnsweredAndNoBossSlipsInBehindIt) {
  offerShrimp();
  openShop("region_1_5", 8);
  serveNextOrder();
  for (const char* moment : {"targetcompletebonustime", "incomingboss"}) {
    ASSERT_TRUE(waitUntil([&] { return showsText(text(moment)); }));
    pressBackKey();
    wait(60s);
    EXPECT_FALSE(day().state.boss);
    tapObject("resumeBtn");
    EXPECT_TRUE(isAt(scene::gamePlayController));
    // Resuming must not lift the block, or the player could cook between the target and the boss.
    EXPECT_TRUE(game().ui.inputBlocker.isBlocking());
  }
  EXPECT_TRUE(finishDay().isBossSuccess);
}

TEST_F(Day, LeavingFromThePauseDialogCostsStaminaOnlyAfterFiveSecondsAndKeepsTheTakings) {
  offerShrimp();
  for (const bool plays : {false, true}) {
    openShop("region_1_1", kOutOfReach);
    if (plays) player.playUntil([&] { return day().state.dailyEarning > 0; });
    const double earned = day().state.dailyEarning;
    tapObject("pauseBtn");
    // Twice the five seconds, yet the first round keeps its 20 stamina: time spent in the dialog
    // does not count.
    wait(10s);
    tapObject("homeBtn");
    EXPECT_EQ(journal().earnedCoin, earned);
    // Indexing gives 0 where no shrimp was used. That is so in the first round, which is why the
    // second can count from 200 again.
    const int used = journal().usedQuantity[kShrimp];
    EXPECT_EQ(used < 0, plays);
    EXPECT_EQ(stockOf(kShrimp), 200 + used);
    waitFor(scene::mainMenuController);
    wait(30s);
    EXPECT_EQ(db().getTotalStamina(), plays ? 18 : 20);
    EXPECT_EQ(db().getTotalCoin(), 1000 + earned);
    EXPECT_EQ(db().getUserXp(), 0);
  }
  EXPECT_EQ(countEvents("gamePause:home"), 2);
}

TEST_F(Day, AClumsyPlayerWhoAlsoTapsAtRandomGetsToTheEndWithTheBooksInOrder) {
  for (const char* dish : {"nigiri_1", "temaki_105", "hosomaki_156", "gunkan_82"}) putOnMenu(*this, dish, 6);
  db().set(&DbSettings::totalDiamond, 500);
  engine::Random chance(7);
  player.style = {.errorRate = 0.1, .continues = 6, .refills = true, .challenges = true};
  for (const char* regionId : {"region_1_5", "region_1_6"}) {
    openShop(regionId, 600);
    const auto anywhere = [&] { return Vec2{chance.uniform(0, 570), chance.uniform(40, 320)}; };
    // The condition also makes the mischief. On the play screen it draws from 1 to 40 and acts on
    // three of the numbers; anywhere else it draws nothing and just tells whether the day is over,
    // so dialogs are left to the player.
    player.playUntil([&] {
      if (!isAt(scene::gamePlayController)) return isAt(scene::endOfDayController);
      const int whim = chance.between(1, 40);
      if (whim == 1) pressBackKey();
      if (whim == 2) tap(anywhere());
      if (whim == 3) drag(anywhere(), anywhere(), 100ms);
      return false;
    });
  }
  EXPECT_EQ(db().getTotalDiamond(), 500 + journal().usedDiamond);
  // Refills count as positive amounts: 10 bought and 8 used give 2, and the stock must then be 8.
  for (const auto& [itemId, used] : journal().usedQuantity) EXPECT_EQ(stockOf(itemId), 6 + used);
  EXPECT_EQ(db().value<int>("SELECT COUNT(*) FROM ingredients WHERE quantity < 0"), 0);
}

}  // namespace
}  // namespace game
