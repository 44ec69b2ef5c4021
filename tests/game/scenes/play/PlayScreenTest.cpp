/*
 * Checks what the play screen shows and how its dialogs charge and time themselves. The fixture
 * puts shrimp on the menu, and a test then opens a running shop, enters a stage and stays at its
 * first dialog, or opens a dialog directly. One test builds rigs of its own instead, because it
 * repeats the same scene on several devices and in two languages. Layout is judged by the bounds
 * of the drawn content, and durations are read from the stage's clock.
 */
#include "DayFixture.h"
#include "game/scenes/play/customer/FigureMappers.h"
#include "game/scenes/play/dialogs/ContinueController.h"
#include "game/scenes/play/gamePlay/Shop.h"
#include "game/scenes/play/table/IngredientContainer.h"
#include "support/game/Restaurant.h"

namespace game {
namespace {

using testing::ElementsAre;

class PlayScreen : public DayFixture {
protected:
  PlayScreen() { offerShrimp(); }

  // Goes through the main menu, so that one test can enter several stages in turn, and leaves the
  // booster dialog of the stage unanswered.
  void enter(const char* regionId) {
    open(scene::mainMenuController);
    player.enterStage(regionId);
    wait(1s);
  }

  /// Counts also what lies off the screen.
  int copiesOf(std::string_view frame) const {
    // Takes the last child of the shop as the wall and counts among its direct children. The casts
    // are to references, so a changed layout throws and does not pass for a count of zero.
    const auto& wall = dynamic_cast<Group&>(*dynamic_cast<Group&>(object("shop")).children().back());
    return static_cast<int>(std::ranges::count_if(wall.children(), [&](const auto& child) {
      const auto* image = dynamic_cast<Image*>(child.get());
      return image && image->frame().name == frame;
    }));
  }

  double msUntilAnswered() {
    const Millis start = stage().timers.now();
    EXPECT_TRUE(waitUntil([this] { return !scenes().overlay(); }));
    return (stage().timers.now() - start).count();
  }
};

TEST_F(PlayScreen, DecorationsGrowWithTheirGrade) {
  const struct {
    int country, grade;
    std::map<std::string, int> copies;
  } cases[] = {
      {1, 2, {{"jp_deco_fountain_2_1", 1}, {"jp_deco_front_2", 2}, {"jp_deco_picture_2", 1}}},
      {2, 1, {{"kr_deco_hanbok_2", 0}, {"kr_deco_light_1", 2}, {"kr_deco_light_2", 0}, {"kr_deco_lightbox_1", 1}}},
      {2, 3, {{"kr_deco_hanbok_1", 1}, {"kr_deco_light_3", 2}, {"kr_deco_light_4", 0}, {"kr_deco_lightbox_1", 2}}},
      {3, 2, {{"tw_deco_lantern_1", 4}}},
      {3, 4, {{"tw_deco_lantern_1", 6}, {"tw_wall_front_4", 2}}},
      {4, 1, {{"ch_deco_lantern_1", 2}}},
      {4, 3, {{"ch_deco_lantern_1", 8}, {"ch_bg_front_3", 2}}},
  };
  for (const auto& [country, grade, copies] : cases) {
    decorate(*this, country, grade);
    enter(("region_" + std::to_string(country) + "_1").c_str());
    // The zeros matter too: in country 2 at grade 3 both lights must be of the third kind and none
    // of the fourth, while the light box keeps its frame and is doubled.
    for (const auto& [frame, count] : copies) EXPECT_EQ(copiesOf(frame), count) << frame << " at grade " << grade;
    EXPECT_TRUE(shows("mascot"));
  }
}

TEST_F(PlayScreen, EveryGuestsPicturesAreAskedForWhileTheDayLoads) {
  openShop("region_1_1");
  const auto& prepared = stage().assets.prepared();
  for (const auto kind : normalCustomer) {
    const auto page = figureSheet(stage().assets, kind).find(std::string(kind) + "_normal")->source;
    // The prepared pages are held weakly. A handle that has expired locks to null and cannot match
    // the page of a live sheet.
    EXPECT_TRUE(std::ranges::any_of(prepared, [&](const auto& each) { return each.lock() == page; })) << kind;
  }
}

TEST_F(PlayScreen, TheClockShowsZeroForASecondBeforeTheTimeIsUp) {
  const auto reading = [&](const DisplayObject& clock) {
    std::string digits;
    // What lies in front is listed first, so the digits arrive from last to first and each goes
    // before those already read.
    for (const Text* text : shown<Text>(&clock)) digits.insert(0, text->text());
    return digits;
  };
  EXPECT_EQ(reading(stage().system().add<CountDownTimer>(630).at(100, 100)), "10:30");

  openShop("region_1_1", 1'000'000);
  const DisplayObject& clock = object("countDownTimer");
  addOperationTime(day(), 30);
  EXPECT_EQ(reading(clock), "1:30");
  wait(1s);
  EXPECT_EQ(reading(clock), "1:29");
  ASSERT_TRUE(waitUntil([&] { return reading(clock) == "0:00"; }, 90s));
  wait(900ms);
  // The clock already reads zero, but its timer runs for one more second: it is active after 900
  // ms and has stopped after 1100 ms.
  EXPECT_TRUE(day().state.tickClockTimer.active());
  wait(200ms);
  EXPECT_FALSE(day().state.tickClockTimer.active());
  EXPECT_EQ(reading(clock), "0:00");
}

TEST_F(PlayScreen, AmountsReadInThousandsAndAPaymentAtTheEdgeKeepsItsOutlineOnTheScreen) {
  openShop("region_1_1", 12000);
  wait(500ms);
  EXPECT_TRUE(showsText("0/12,000"));
  EXPECT_TRUE(showsText("Score 12,000 points!"));

  const engine::Screen& screen = stage().screen;
  for (const double x : {screen.left(), screen.right()}) {
    day().view.animateCustomerPayment(1234, 56, x);
    const auto& popup = dynamic_cast<const Text&>(object("payment"));
    EXPECT_EQ(popup.text(), "+ G$1,234\nTip G$56");
    const engine::Box letters = popup.contentBounds();
    EXPECT_GE(letters.left, screen.left() + 1.5) << x;
    EXPECT_LE(letters.right, screen.right() - 1.5) << x;
    // Lets this payment disappear, so that the next lookup by name finds the one at the other
    // edge.
    wait(3s);
  }
}

// The target is met by a payment, so the bonus banner and that payment always come together. While the banner crosses
// the screen, the customers still order, the player still taps the containers and the pause button.
TEST(PlayScreenOnEveryScreen, APaymentStaysOverItsSeatAndTheBannerHidesNothingThatThePlayerNeeds) {
  const struct {
    const char *edition, *device;
  } screens[] = {{"world", "iphone-short"}, {"world.hd", "ipad"}, {"world", "android"}};
  for (const auto& [edition, device] : screens) {
    for (const char* language : {"en", "ja"}) {
      SCOPED_TRACE(std::string(device) + " " + language);
      // Edition, device and language are given when a rig is built, so each of the six
      // combinations needs a new one.
      GameRig rig({.edition = edition, .device = device, .language = language});
      rig.launchToHub();
      putOnMenu(rig, "nigiri_2", 200);
      Player player(rig);
      player.enterStage("region_1_1");
      player.answerDialog();
      ASSERT_TRUE(rig.waitUntil([&] { return rig.objects("balloon").size() >= 2; }));
      auto& day = dynamic_cast<GamePlayController&>(*rig.scenes().current()).day();
      const std::vector<Seat>& seats = day.state.customerSeats;
      const engine::Screen& screen = rig.stage().screen;

      day.view.animateCustomerPayment(315, 32, seats.front().x);
      // Half a customer's width from the next seat, and clear of the edge by more than the outline.
      const engine::Box letters = rig.object("payment").contentBounds();
      EXPECT_GE(letters.left, screen.left() + 6);
      EXPECT_LE(letters.right, seats[1].x - 37);
      day.view.animateCustomerPayment(315, 32, seats.back().x);
      day.view.showSlidingText("targetcompletebonustime");

      std::vector<Ref<DisplayObject>> needed;
      for (const char* name : {"payment", "balloon"}) {
        for (auto* each : rig.objects(name)) needed.emplace_back(*each);
      }
      for (auto* container : rig.shown<IngredientContainer>()) needed.emplace_back(*container);
      // Without this, a wrong name above would shorten the list unnoticed and leave the loop below
      // with little to check.
      ASSERT_GE(needed.size(), 9U);
      // It comes in from beyond the edge, and leaves behind the pause button.
      ASSERT_TRUE(rig.waitUntil([&] { return rig.shows("banner"); }));
      // Looked at frame by frame, since an overlap might last only a moment while the banner
      // moves.
      while (rig.shows("banner")) {
        const DisplayObject& banner = rig.object("banner");
        for (const auto& each : needed) {
          // A payment may vanish while the banner is still on its way. Its Ref is then empty and
          // is skipped, as is anything fully faded out.
          if (!each || each->alpha == 0) continue;
          ASSERT_TRUE(each->contentBounds().intersected(banner.contentBounds()).empty())
              << each->name << " at " << rig.stage().timers.now().count() << " ms";
        }
        const auto front = rig.shown();
        // The front comes first in this list, so the pause button's smaller index means that it is
        // drawn over the banner.
        EXPECT_LT(std::ranges::find(front, &rig.object("pauseBtn")), std::ranges::find(front, &banner));
        rig.step();
      }
    }
  }
}

TEST_F(PlayScreen, OneBoosterIsSoldAndTheBossOnlyWhereHeCanCome) {
  db().run("UPDATE regionTable SET beatBoss = 1 WHERE regionId = 'region_1_6'");
  // The region that offers the boss has to come last, because the taps after the loop are made in
  // its dialog.
  for (const auto& [regionId, offersBoss] :
       {std::pair{"region_1_4", false}, {"region_1_6", false}, {"region_1_5", true}}) {
    enter(regionId);
    EXPECT_EQ(shows("specialboss"), offersBoss) << regionId;
  }
  // Only the first tap may be charged, with 3 diamonds. Had all three counted, 3 + 3 + 1 would
  // leave 13 and not 17.
  for (const char* card : {"specialboss", "specialboss", "speed"}) tapObject(card);
  wait(1s);
  EXPECT_FALSE(shows("speed"));
  EXPECT_EQ(db().getTotalDiamond(), 17);
  EXPECT_EQ(journal().usedDiamond, -3);
}

TEST_F(PlayScreen, AnOfferBeyondThePlayersMeansLeadsToTheShopAndBackAndChargesNothing) {
  db().set(&DbSettings::totalDiamond, 0);
  enter("region_1_1");
  const std::pair<std::string_view, const char*> offers[] = {
      {scene::inGameBoosterController, "speed"},
      {scene::continueController, "continueBtn"},
      {scene::refillIngredientsController, "refillBtn"},
      {scene::confirmFightSpecialBossController, "fightBossBtn"}};
  for (const auto& [dialog, button] : offers) {
    SCOPED_TRACE(button);
    // Put in the place of the dialog before it, as if that had given way to the shop.
    state().notEnoughDiamond = true;
    open(dialog);
    wait(1s);
    tapObject(button);
    waitFor(scene::getDiamondController);
    // Longer than the 3 seconds after which an untouched continue dialog answers itself, so its
    // countdown must not go on behind the shop.
    wait(4s);
    tapObject("closeBtn");
    waitFor(dialog);
    // A visit to the shop is neither a yes nor a no: it must not start the day, nor count as
    // giving up.
    EXPECT_FALSE(day().state.isGameStarted);
    EXPECT_FALSE(day().state.giveUp);
  }
  EXPECT_EQ(db().getTotalDiamond(), 0);
  EXPECT_EQ(journal().usedDiamond, 0);
}

TEST_F(PlayScreen, AFingerOnTheScreenRunsTheContinueOutFourTimesAsFast) {
  open(scene::continueController);
  EXPECT_NEAR(msUntilAnswered(), 3000, 20);
  EXPECT_TRUE(take(state().quitPlay));

  open(scene::continueController);
  touch(engine::TouchPhase::began, stage().screen.center());
  // Under the finger, 500 ms use up 2000 of the dialog's 3000 ms, so 1000 remain when it is
  // lifted.
  wait(500ms);
  touch(engine::TouchPhase::ended, stage().screen.center());
  EXPECT_NEAR(msUntilAnswered(), 1000, 50);
}

TEST_F(PlayScreen, TheContinuesPriceRisesWithThoseEverBought) {
  // The first price is read before a count is set. The counts that follow lie on both sides of the
  // steps: 3 still costs 1, 4 and 8 cost 2, and 9 and 20 cost 3.
  std::vector<int> prices{getContinueDiamondCost(db(), game().tables)};
  for (const int bought : {3, 4, 8, 9, 20}) {
    db().dbSettings.continueCount = bought;
    prices.push_back(getContinueDiamondCost(db(), game().tables));
  }
  EXPECT_THAT(prices, ElementsAre(1, 1, 2, 2, 3, 3));
}

}  // namespace
}  // namespace game
