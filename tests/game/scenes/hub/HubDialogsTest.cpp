/*
 * Plays through the dialogs of the hub in a whole running game. The rig launches to the hub, a
 * test opens a scene over it, waits for its animation, taps objects by name and then reads texts,
 * positions or the database. Waits matter, since buttons and popups appear in sequence. A restart
 * quits and launches again, so what is read after it has been through storage and the start-up
 * sync.
 */
#include <gtest/gtest.h>

#include "engine/text/TextBlock.h"
#include "engine/widgets/ScrollView.h"
#include "engine/window/Window.h"
#include "game/db/Queries.h"
#include "game/rules/GameClock.h"
#include "game/scenes/SceneParams.h"
#include "game/scenes/hub/HubParams.h"
#include "game/ui/Ui.h"
#include "support/game/GameRig.h"

namespace game {
namespace {

class HubDialogs : public testing::Test, public GameRig {
protected:
  HubDialogs() { launchToHub(); }

  /// Opens the stamp card with the days before this one claimed, and waits for its popup.
  void openRewardOfDay(int day) {
    // The hub follows the card with the login invitation.
    for (; scenes().overlay(); step()) scenes().hideOverlay();
    // The rows must be set before the card opens, since it picks its day from them. A claimTime of
    // zero leaves no claim dated today, which would otherwise keep a second card from opening in
    // the same test.
    db().run("UPDATE dailyRewardTable SET claimed = rowid < ?, claimTime = 0", day);
    open(scene::dailyRewardController);
    wait(1400ms);
  }

  void openSettings() {
    open(scene::settingsController);
    wait(500ms);
  }

  void restart() {
    wait(1s);
    quit();
    launchToDoors();
  }

  bool slotShows(std::string_view rewardId, std::string_view key) const {
    // Texts are sought within the slot alone, and exactly one must be visible, so a slot with two
    // labels fails as well.
    const auto labels = shown<Text>(&object(rewardId));
    return labels.size() == 1 && labels.front()->text() == text(key);
  }
};

TEST_F(HubDialogs, TheDailyRewardIsGrantedOnceHereAndOnTheBackend) {
  const int diamonds = db().getTotalDiamond();
  const double coins = db().getTotalCoin();
  // Days 1 to 6 are marked as claimed without being paid, so the balances below move by the
  // rewards of days 7 and 8 alone.
  openRewardOfDay(7);
  EXPECT_TRUE(showsText(text("rewarddiamond", 1)));
  openRewardOfDay(8);
  EXPECT_TRUE(showsText(text("dayn", 8)));
  EXPECT_TRUE(slotShows("reward_8", "todaystamp"));
  EXPECT_TRUE(slotShows("reward_9", "nextstamp"));
  EXPECT_NEAR(object("reward_8").localToContent().x, stage().screen.center().x - 10, 0.01);
  EXPECT_EQ(getDailyRewardCount(db()), 8);
  EXPECT_TRUE(game().clock.isToday(db().value<GameTime>("SELECT claimTime FROM dailyRewardTable WHERE rowid = 8")));
  EXPECT_EQ(db().getTotalDiamond(), diamonds + 1);
  EXPECT_EQ(db().getTotalCoin(), coins + 30000);

  // The sync of the next start puts the backend's balances in place of ours.
  restart();
  // A grant that the backend had missed would make the balances fall back here, and one sent twice
  // would raise them.
  EXPECT_EQ(db().getTotalDiamond(), diamonds + 1);
  EXPECT_EQ(db().getTotalCoin(), coins + 30000);
}

TEST_F(HubDialogs, TheStampCardIsLeftOnlyByTheButtonThatFollowsThePopup) {
  openRewardOfDay(29);
  pressBackKey();
  wait(3s);
  ASSERT_TRUE(isAt(scene::dailyRewardController));
  // Until the popup has been confirmed there is no close button, and the back key does nothing.
  EXPECT_FALSE(shows("closeBtn"));

  tapObject("okBtn");
  wait(1600ms);
  EXPECT_TRUE(showsText(text("ndaymoreaburitoro", 1)));
  tapObject("closeBtn");
  wait(400ms);
  // Another overlay, such as the login invitation, may follow at once, so the test asks just that
  // the card is gone.
  EXPECT_NE(scenes().overlayName(), scene::dailyRewardController);
}

TEST_F(HubDialogs, WhatTheStampCardHidesOfTheHubIsNotDrawnAgainWhileItMoves) {
  openRewardOfDay(8);
  engine::Window& shown = window();
  // The first frame fills the window; after it, drawnAreas() tells what a single step caused to be
  // drawn again.
  shown.show(stage());
  // Only the popup's button pulses on the card, while the hub's clouds drift on under it.
  const engine::Transform toPixels = stage().screen.fitInto(shown.pixelSize());
  const engine::Box button = toPixels(object("okBtn").contentBounds());
  // The margin of 16 pixels leaves room for the button to grow as it pulses.
  const engine::Box around{button.left - 16, button.top - 16, button.right + 16, button.bottom + 16};
  const auto* cloud = objects("cloud").at(0);
  const double start = cloud->x;
  for (int frame = 0; frame < 30; ++frame) {
    step();
    shown.show(stage());
    for (const engine::Box& area : shown.drawnAreas()) {
      // An area equal to its own intersection with the margin box lies wholly inside it.
      ASSERT_EQ(area.intersected(around), area) << "frame " << frame << " at " << area.left << ", " << area.top;
    }
  }
  // Shows that the hub was really moving under the card; with still clouds the loop above would
  // prove nothing.
  EXPECT_GT(cloud->x, start);
}

// What a slot shows is what lies within the window that the slots scroll in.
TEST(DailyRewardLayout, NeitherThePopupNorTheTeaserNorTheArrowsCoverTheSubtitleTheSlotsOrTheHud) {
  const auto overlap = [](const engine::Box& one, const engine::Box& other) { return !one.intersected(other).empty(); };
  for (const char* device : {"iphone-short", "android", "ipad"}) {
    SCOPED_TRACE(device);
    // Each screen shape gets a rig of its own, so day 8 is prepared here by the same steps as in
    // openRewardOfDay().
    GameRig rig({.device = device, .language = "ja"});
    rig.launchToHub();
    for (; rig.scenes().overlay(); rig.step()) rig.scenes().hideOverlay();
    rig.db().run("UPDATE dailyRewardTable SET claimed = rowid < 8, claimTime = 0");
    rig.open(scene::dailyRewardController);
    rig.wait(1400ms);
    const auto* strip = rig.shown<engine::ScrollView>().at(0);
    // The boxes are worked out anew on each call, because they are needed both under the popup and
    // after it has closed. Slots scrolled wholly out of view are left out.
    const auto slots = [&] {
      std::vector<engine::Box> seen;
      for (const auto& slot : strip->content().children()) {
        const engine::Box visible = slot->contentBounds().intersected(strip->contentBounds());
        if (!visible.empty()) seen.push_back(visible);
      }
      return seen;
    };
    // Without visible slots the loops below would pass without comparing anything.
    ASSERT_GE(slots().size(), 3u);
    const auto texts = rig.shown<Text>();
    const Text& subtitle = **std::ranges::find(texts, rig.text("collectstamp"), &Text::text);
    for (const DisplayObject* plate : rig.objects("final")) {
      EXPECT_FALSE(overlap(plate->contentBounds(), subtitle.contentBounds()));
      for (const DisplayObject* slot : rig.objects("normal")) {
        // Slots in the strip bear the same name as the one in the popup. The popup's own is the
        // one whose grandparent is also the parent of the plate.
        const bool isPopups = slot->parent()->parent() == plate->parent();
        EXPECT_FALSE(isPopups && overlap(slot->contentBounds(), subtitle.contentBounds()));
      }
    }
    for (const DisplayObject* arrow : rig.objects("arrow")) {
      for (const engine::Box& slot : slots()) EXPECT_FALSE(overlap(arrow->contentBounds(), slot));
    }

    rig.tapObject("okBtn");
    rig.wait(1600ms);
    const DisplayObject& teaser = *rig.objects("final").at(0)->parent();
    for (const engine::Box& slot : slots()) EXPECT_FALSE(overlap(teaser.contentBounds(), slot));
    // y grows downwards, so the teaser ends above the bottom bar.
    EXPECT_LT(teaser.contentBounds().bottom, rig.objects("btm_bar").at(0)->contentBounds().top);
  }
}

TEST_F(HubDialogs, TheLastDayTeachesTheFinalDishAndNothingFollowsIt) {
  // Stock and count are taken before the card opens and compared after the restart, so the reward
  // must be both granted once and kept.
  const int stock = getItem(db(), "ingredient_29")->quantity;
  const auto learned = [this] { return db().value<int>("SELECT COUNT(*) FROM dishes WHERE unlocked AND learned"); };
  const int learnedBefore = learned();
  openRewardOfDay(30);
  EXPECT_TRUE(showsText("Aburi Toro x 88888"));
  tapObject("okBtn");
  wait(1s);
  // No teaser for a next dish may appear once the last popup is confirmed.
  EXPECT_FALSE(showsText("x 88888"));

  // With all thirty days claimed there is no reward left, and the card does not stay open.
  openRewardOfDay(31);
  EXPECT_NE(scenes().overlayName(), scene::dailyRewardController);

  restart();
  EXPECT_EQ(getItem(db(), "ingredient_29")->quantity, stock + 88888);
  EXPECT_EQ(learned(), learnedBefore + 1);
}

TEST_F(HubDialogs, AnAdvertisementRewardAddsToItsStock) {
  db().run("UPDATE dailyRewardTable SET reward = 'newspaper', value = 3 WHERE rowid = 2");
  openRewardOfDay(2);
  EXPECT_TRUE(showsText(text("rewardnewspaper", 3)));
  // The amount comes from the value column; ending at exactly 3 means that the stock began at
  // zero.
  EXPECT_EQ(getItem(db(), "advertisment_3")->quantity, 3);
}

TEST_F(HubDialogs, OnlyAReturningPlayerCanDeclineTheTutorial) {
  open(scene::tutorialConfirmationController);
  wait(600ms);
  tapObject("cancelBtn");
  // This tap follows the cancel without a wait, and must not start the tutorial from a dialog that
  // is already closing.
  tapObject("enterBtn");
  wait(2s);
  EXPECT_TRUE(isAt(scene::mainMenuController));
  EXPECT_FALSE(state().enterTut);

  open(scene::tutorialConfirmationController, TutorialConfirmationParams{.isFirstTime = true});
  pressBackKey();
  wait(1s);
  ASSERT_TRUE(isAt(scene::tutorialConfirmationController));
  EXPECT_FALSE(shows("cancelBtn"));
  tapObject("enterBtn");
  // Either sign will do, as the flag may already have been used up once the play scene is current.
  EXPECT_TRUE(waitUntil([this] { return state().enterTut || scenes().currentName() == scene::gamePlayController; }));
}

TEST_F(HubDialogs, TheSwitchesAndTheLanguageSurviveARestart) {
  openSettings();
  // The music button is tapped twice on purpose: it sets a state and does not toggle, so the music
  // stays off.
  for (const char* name : {"musicOff", "musicOff", "soundOn"}) tapObject(name);
  EXPECT_FALSE(game().ui.audio.isMusicOn());
  EXPECT_TRUE(game().ui.audio.isSoundOn());
  // The button goes back and forth between two languages, so three taps from English end on
  // Japanese.
  for (const char* label : {"日本語", "English", "日本語"}) {
    tapObject("languageBtn");
    EXPECT_TRUE(showsText(label));
  }
  // Sound is turned off after having been seen on, so the restart must bring back the latest
  // choice.
  tapObject("soundOff");
  pressBackKey();
  waitFor(scene::mainMenuController, 300ms);

  restart();
  EXPECT_EQ(game().i18n.language(), "ja");
  EXPECT_FALSE(game().ui.audio.isMusicOn());
  EXPECT_FALSE(game().ui.audio.isSoundOn());
}

TEST_F(HubDialogs, AnyAnnouncementCanBeReadToItsEndAndClosed) {
  std::string essay;
  for (int i = 0; i < 2000; ++i) essay += "寿司 %s {0} /n <b> ";
  // The messages are an empty one, bytes that are not valid UTF-8, a word with no place to break,
  // and a long text full of things that look like placeholders and markup.
  for (const std::string& message : {std::string(), std::string("\xff\xfe\t\r\n"), std::string(5000, 'W'), essay}) {
    open(scene::announcementController, AnnouncementParams{message});
    picture();
    pressBackKey();
    wait(100ms);
    ASSERT_TRUE(isAt(scene::announcementController));

    if (message.size() > 1000) {
      const Text& shownText = *shown<Text>(scenes().overlay()).at(0);
      // Placeholders and tags are shown as written, not filled in or interpreted.
      EXPECT_EQ(shownText.text(), message);
      EXPECT_FALSE(shownText.block().isCut());
      // The first line keeps clear of the frame, and an arrow says that more follows until the end is reached.
      const double top = shownText.contentBounds().top;
      EXPECT_GT(top, object("big_box").contentBounds().top + 20);
      EXPECT_TRUE(shows("moreBelow"));
      drag(stage().screen.center(), stage().screen.center() - Vec2{0, 80});
      EXPECT_LT(shownText.contentBounds().top, top - 40);
      // The bound ends the loop even if the arrow stays, and the check after it then fails.
      for (int flings = 0; flings < 400 && shows("moreBelow"); ++flings) {
        drag(stage().screen.center(), stage().screen.center() - Vec2{0, 150}, 50ms);
        wait(50ms);
      }
      wait(2s);
      EXPECT_FALSE(shows("moreBelow"));
    }
    tapObject("closeBtn");
    waitFor(scene::mainMenuController, 100ms);
  }
}

TEST_F(HubDialogs, ADishShowsItsNameAndItsPartsInOrder) {
  const struct {
    ItemRecord dish;
    std::string title;
    // Image names are split at underscores and drawn from left to right. In the first case the
    // second mat adds no object, and kyuuri becomes kyuuri_container.
    std::vector<std::string> parts;
  } cases[] = {{{.itemId = "hosomaki_151", .name = "Stored", .imgName = "mat_seaweed_mat_rice_kyuuri"},
                text("hosomaki_151"),
                {"mat_spread", "seaweed", "rice", "kyuuri_container"}},
               // A dish that the server has and the texts have not yet is called as stored.
               {{.itemId = "gunkan_999", .name = "House Gunkan", .imgName = "rice_seaweed_avocadocubes"},
                "House Gunkan",
                {"rice", "seaweed", "avocadocubes_container"}}};
  for (const auto& [dish, title, parts] : cases) {
    open(scene::sushiController, SushiParams{dish});
    EXPECT_TRUE(showsText(title));
    double lastX = 0;
    for (const std::string& part : parts) {
      // One object for each part: a repeated mat must not lay a second mat_spread.
      ASSERT_EQ(objects(part).size(), 1u) << part;
      const double x = object(part).localToContent().x;
      EXPECT_GT(x, lastX) << part;
      lastX = x;
    }
    tapObject("closeBtn");
    waitFor(scene::mainMenuController, 100ms);
  }
}

}  // namespace
}  // namespace game
