/*
 * Drives the medal, library and sensei scenes through ShopRig, with the taps and drags a player
 * would make. Each test shapes the database first, then opens its scene and compares what is on
 * screen, and in places the stored rows, with what that setup implies. One test also plays a whole
 * day in a stage, because a medal earned there has to change the next day.
 */
#include "ShopRig.h"
#include "game/datatables/DataTables.h"
#include "game/scenes/play/gamePlay/GamePlayController.h"
#include "support/game/Player.h"

namespace game {
namespace {

TEST(Medals, ShowEachTreasuresStagesAndExplainWhatIsTapped) {
  ShopRig rig;
  rig.db().run("UPDATE regionTable SET treasureId = 0 WHERE country = 3 OR (country = 2 AND treasureId = 3)");
  // The comparison location = 2 stores 1 for the middle stage and 0 for its neighbours. A gold
  // medal counts as 3, so three stages can hold 9 and this one medal gives 1/9, the 11.11%
  // expected below.
  rig.db().run(
      "UPDATE regionTable SET treasureId = 3, isTreasureCollected = location = 2 "
      "WHERE country = 2 AND location BETWEEN 1 AND 3");
  const auto effect = [&](int country, int id) {
    return rig.text(nameOf(rig.game().tables.findTreasure(country, id)->effect));
  };
  rig.open(scene::treasureController);
  EXPECT_TRUE(rig.showsText(effect(1, 1)) && rig.showsText(rig.text("completion") + "0%"));

  rig.press(getRegion(rig.db(), "region_2")->refName);
  // The scene opens on the first treasure, so two flicks reach the third.
  for (int page = 2; page <= 3; ++page) {
    rig.drag({400, 100}, {250, 100}, 100ms);
    rig.wait(1s);
  }
  EXPECT_TRUE(rig.showsText(effect(2, 3)) && rig.showsText(rig.text("completion") + "11.11%"));
  EXPECT_EQ(rig.objects("container").size(), 3u);
  EXPECT_EQ(rig.objects("bronze_medal").size(), 1u);
  rig.press("region_2_3");
  EXPECT_TRUE(rig.showsText(getRegion(rig.db(), "region_2_3")->name));
  // Twenty units in half a second is too little to turn the page, unlike the flicks above.
  rig.drag({400, 100}, {380, 100}, 500ms);
  EXPECT_TRUE(rig.showsText(effect(2, 3)));

  rig.press(getRegion(rig.db(), "region_3")->refName);
  // The setup took the treasures away from country 3, so its tab has no stages to list.
  EXPECT_FALSE(rig.shows("container"));
  rig.press("backBtn");
  EXPECT_TRUE(rig.isAt(scene::mainMenuController));
}

TEST(Medals, AreEarnedFarAboveTheTargetAndLengthenTheNextDays) {
  // The stage's treasure lengthens the day.
  constexpr char kStage[] = "region_1_2";
  ShopRig rig;
  ASSERT_EQ(rig.game().tables.findTreasure(1, getRegion(rig.db(), kStage)->treasureId)->effect,
            TreasureEffect::MoreTime);
  // With a target of 1, a single day's takings are enough for the gold medal.
  rig.db().run("UPDATE regionTable SET target = 1 WHERE regionId = ?", kStage);
  putOnMenu(rig, "nigiri_2", 200);
  Player player(rig);
  // The cast to a reference throws if the game is not in the play scene, so a stage that fails to
  // open cannot yield a length.
  const auto openDay = [&] {
    player.enterStage(kStage);
    player.answerDialog();
    return dynamic_cast<GamePlayController&>(*rig.scenes().current()).day().state.clock.totalTime;
  };

  const int firstDay = openDay();
  player.playDay();
  EXPECT_TRUE(rig.waitUntil([&] { return rig.shows("gold_medal"); }));
  ASSERT_TRUE(rig.waitUntil([&] { return rig.shows("nextBtn"); }));
  EXPECT_EQ(getRegion(rig.db(), kStage)->isTreasureCollected, 3);
  rig.wait(3s);
  rig.tapObject("nextBtn");
  rig.waitFor(scene::mainMenuController);

  EXPECT_GT(openDay(), firstDay);
}

TEST(Library, OpensOnlyTheDishesThatWereDrawn) {
  ShopRig rig;
  // Read before the updates below, so the list still holds dishes[2] after it is withdrawn. Index
  // 0 is being learned, 1 stays undrawn and 2 is not offered.
  const auto dishes = rig.db().all<ItemRecord>("SELECT * FROM dishes WHERE useInJapan = 1 AND unlocked = 0");
  startLearning(rig, dishes[0].itemId);
  rig.db().run("UPDATE itemTable SET useInJapan = 0 WHERE itemId = ?", dishes[2].itemId);
  rig.open(scene::libraryController);
  EXPECT_FALSE(rig.shows(dishes[2].itemId));
  rig.press(dishes[1].itemId);
  EXPECT_TRUE(rig.isAt(scene::libraryController));

  rig.press(dishes[0].itemId);
  EXPECT_TRUE(rig.showsText(rig.text(dishes[0].itemId)));
  rig.press("closeBtn");
  rig.waitFor(scene::libraryController);

  for (int flick = 0; flick < 20; ++flick) rig.drag({280, 300}, {280, 70}, 100ms);
  rig.wait(3s);
  EXPECT_TRUE(rig.shows(dishes.back().itemId));
  rig.pressBackKey();
  rig.waitFor(scene::mainMenuController);
}

TEST(Senseis, OnlyAnUnlockedOneWithTheFocusCanBeHired) {
  ShopRig rig;
  const auto enter = [&] {
    EXPECT_TRUE(rig.shows("staminaBarGroup"));
    rig.tap(*rig.game().ui.frameGroup.senseiPhotoGroup);
    rig.wait(2s);
    EXPECT_FALSE(rig.shows("staminaBarGroup"));
  };
  enter();
  EXPECT_TRUE(rig.reads("sensei_1", rig.text("hired")));
  EXPECT_FALSE(rig.shows("hireBtn"));
  rig.press("sensei_2");
  EXPECT_TRUE(rig.shows("hireBtn"));
  rig.press("sensei_3");
  EXPECT_FALSE(rig.shows("hireBtn") || rig.showsText("lvl 1"));

  // The focus went to sensei_3, so sensei_2 has to be chosen again before the button returns.
  rig.press("sensei_2");
  rig.press("hireBtn");
  EXPECT_FALSE(rig.shows("hireBtn") || rig.reads("sensei_1", rig.text("hired")));
  EXPECT_EQ(rig.game().ui.frameGroup.senseiPhoto->frame().name, "handsome_sensei");
  EXPECT_THAT(rig.db().all<std::string>("SELECT itemId FROM senseiTable WHERE inUse"),
              testing::ElementsAre("sensei_2"));

  rig.press("backBtn");
  enter();
  EXPECT_TRUE(rig.reads("sensei_2", rig.text("hired")));
  // On a new visit the hired sensei, not the first one, stands in the middle.
  EXPECT_NEAR(rig.object("sensei_2").localToContent().x, rig.stage().screen.center().x, 0.5);
}

}  // namespace
}  // namespace game
