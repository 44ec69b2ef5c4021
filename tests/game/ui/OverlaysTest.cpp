// What stands over the screens: doors, spinner, toasts, input blocker and HUD; and the sound switches.

#include <gmock/gmock.h>

#include "game/rules/LevelHelper.h"
#include "game/ui/UiRig.h"

namespace game {
namespace {

using testing::ElementsAre;

// Counts the taps that get through to the scene, which is how these tests tell whether an overlay
// blocks input.
struct Overlays : testing::Test, UiRig {
  Overlays() {
    scene.onTap([this] { ++sceneTaps; });
  }

  // Sends a real tap and compares the counter before and after, so it can be called repeatedly.
  // The tap also acts on whatever lies on top: on closed doors it is the touch that enters the
  // game.
  bool sceneTakesTaps() {
    const int before = sceneTaps;
    tap({200, 100});
    return sceneTaps > before;
  }

  int sceneTaps = 0;
};

TEST_F(Overlays, LoadingMessagesGoRoundOnOneTimerUntilTheDoorsOpen) {
  ui.doors.renderDoorsWithLogo();
  EXPECT_THAT(texts(), ElementsAre(i18n("loadingmessage1")));
  EXPECT_FALSE(sceneTakesTaps());
  wait(700ms);
  // Drawing the doors again must not start a second timer. With two of them running, more than one
  // message would pass in each 1500 ms and the sequence below would run ahead. After message 10 it
  // begins again at 1.
  ui.doors.renderDoorsWithLogo();
  step();
  for (const int number : {2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2}) {
    wait(1500ms);
    EXPECT_THAT(texts(), ElementsAre(i18n("loadingmessage" + std::to_string(number))));
    if (number == 3) shot("doors-loading");
  }
  ui.doors.openDoor();
  wait(350ms);
  EXPECT_TRUE(ui.doors.isOpen());
  EXPECT_FALSE(shows("loading"));
}

TEST_F(Overlays, TheFirstTapAnywhereEntersOnce) {
  // The first round taps at once, while the spinner is still up; the second waits until the button
  // has replaced it. Both must enter.
  for (const Millis hesitation : {0ms, 1200ms}) {
    int entered = 0;
    ui.doors.renderDoorsWithLogo();
    ui.doors.renderDoorsWithLogo(scene, [&] { ++entered; });
    wait(hesitation);
    EXPECT_EQ(showsText(i18n("enter")), hesitation > 0ms);
    EXPECT_EQ(shows("loading"), hesitation == 0ms);
    // These two calls are the taps under test. The doors swallow both, and only the first one runs
    // the callback, so `entered` stays at 1.
    EXPECT_FALSE(sceneTakesTaps());
    EXPECT_FALSE(sceneTakesTaps());
    EXPECT_EQ(entered, 1);
    EXPECT_TRUE(ui.doors.isFirstSplashClose());
    wait(850ms);
    EXPECT_TRUE(ui.doors.isOpen());
    EXPECT_FALSE(shows("logo") || shows("enter"));
    EXPECT_TRUE(sceneTakesTaps());
  }
}

TEST_F(Overlays, ClosingReversesOpeningDoorsAndCallsBackAfter800Ms) {
  // Each callback adds a different amount, so the final sum tells which of them ran.
  int closed = 0;
  // Drawing the doors with the logo right after this call supersedes it, so its 10 must never be
  // added.
  ui.doors.closeDoor(scene, [&] { closed += 10; });
  ui.doors.renderDoorsWithLogo(scene, [] {});
  wait(1s);
  shot("doors-enter");
  ui.doors.openDoor();
  wait(100ms);
  // Called 100 ms into the opening, so the doors turn back halfway.
  ui.doors.closeDoor(scene, [&] { ++closed; });
  // The temporary scope ends with this statement and takes its callback along, so 100 is never
  // added.
  ui.doors.closeDoor(engine::Scope(), [&] { closed += 100; });
  // Brackets the 800 ms: nothing has been called at 780, and the callback has run once at 820.
  wait(780ms);
  EXPECT_EQ(closed, 0);
  wait(40ms);
  EXPECT_EQ(closed, 1);
  const auto doors = objects("assets/images/main/ui/door_left.png");
  // Together the closed doors must span 570 units, more than the 480 of the narrower screens.
  EXPECT_EQ(doors.at(0)->contentBounds().united(doors.at(1)->contentBounds()).width(), 570);
}

TEST(Doors, TheJapanEditionsTallerLogoLeavesRoomForTheButton) {
  UiRig rig({480, 320}, "ja");
  Doors doors(rig.scene, rig.i18n, Edition::Japan);
  doors.renderDoorsWithLogo(rig.scene, [] {});
  rig.wait(1s);
  rig.shot("doors-japan");
  // Coordinates grow downwards, so the logo's bottom has to be the smaller number.
  EXPECT_LT(rig.object("logo_japan").contentBounds().bottom, rig.object("enter").contentBounds().top);
}

TEST_F(Overlays, ADimSpinnerBlocksInputUntilItIsStoppedOrItsOwnerGoes) {
  auto& spinner = ui.newLoadingAnimation(scene, true);
  wait(800ms);
  shot("spinner");
  EXPECT_NEAR(object("loading_ring").rotation, 80, 2);
  EXPECT_FALSE(sceneTakesTaps());
  spinner.stopShine();
  EXPECT_TRUE(sceneTakesTaps());

  // The spinner lives in the scope of its request. Resetting the scope must remove it and its
  // blocking without a call to stopShine().
  engine::Scope request;
  ui.newLoadingAnimation(request, true);
  request.reset();
  // A spinner that does not dim lets taps through. The check below holds only if this one does not
  // block and the one before is gone.
  ui.newLoadingAnimation(scene, false);
  wait(50ms);
  EXPECT_TRUE(sceneTakesTaps());
}

TEST_F(Overlays, TheBlockerKeepsTapsFromTheScene) {
  ui.inputBlocker.disableTouch();
  EXPECT_FALSE(sceneTakesTaps());
  ui.inputBlocker.enableTouch();
  EXPECT_TRUE(sceneTakesTaps());
}

TEST_F(Overlays, AToastFadesAfterItsTimeAndALongOneStaysOnTheScreen) {
  auto& toast = ui.toasts.showToast(i18n("notenoughcoin"));
  shot("toast");
  const std::string essay = i18n("firsttimerun") + " " + i18n("stronginternetconnection");
  EXPECT_TRUE(holds(ui.toasts.showLastingToast(essay)));
  // The toast is still opaque at 2580 ms and gone at 2920 ms. Its reference is read only before
  // that; afterwards only the lasting toast is left in the list.
  wait(2580ms);
  EXPECT_EQ(toast.alpha, 1);
  wait(340ms);
  EXPECT_THAT(ui.toasts.shown(), ElementsAre(essay));
  shot("toast-long");
}

TEST_F(Overlays, TheHudShowsTheSavedGameAndPulsesOnlyWhatChanged) {
  FrameGroup& hud = ui.frameGroup;
  // Refreshing and hiding before anything is built must do no harm, and building twice must give
  // one HUD.
  hud.refreshResources();
  hud.hideFrameGroup();
  hud.build();
  hud.build();
  EXPECT_EQ(objects("frameGroup").size(), 1u);
  hud.refreshResources();
  // Lets the pulse of the first values run out, so that only the changes below can set a number
  // moving.
  wait(1100ms);

  db.dbSettings.totalCoin = 1234566.5;
  db.dbSettings.totalStamina = 7;
  // A quarter of the way from the requirement of level 2 to that of level 3. The bar is therefore
  // a quarter of 394 wide, 98.5, and the level reads 3.
  db.dbSettings.userXp = (3 * getLevelRequiredXp(2) + getLevelRequiredXp(3)) / 4;
  hud.refreshResources();
  hud.setCoolDownClock(65);
  // At the top of its swell, a long number still stands within its plate.
  wait(490ms);
  EXPECT_GT(hud.coinCountText->xScale, 1.05);
  const engine::Box plate = hud.coinCountText->parent()->children().front()->contentBounds();
  const engine::Box letters = hud.coinCountText->contentBounds();
  EXPECT_TRUE(plate.left < letters.left && letters.right < plate.right && plate.top < letters.top &&
              letters.bottom < plate.bottom);
  // The diamonds were not changed, so their number must not have moved while the coins swell.
  EXPECT_EQ(hud.diamondCountText->xScale, 1);
  wait(600ms);
  EXPECT_EQ(hud.coinCountText->xScale, 1);
  // The half coin is rounded up, from 1234566.5 to 1,234,567, and 65 seconds read as 1:05.
  EXPECT_THAT(texts(), testing::IsSupersetOf({"1,234,567", "3", "7", "1:05"}));
  EXPECT_NEAR(hud.xpBar->fillBar().width(), 394 / 4.0, 0.01);

  hud.setSenseiPhoto("lady_sensei");
  wait(100ms);
  // The second photo arrives while the first is still coming in. Only the last one set may remain.
  hud.setSenseiPhoto("meow_sensei");
  wait(250ms);
  EXPECT_TRUE(shows("meow_sensei"));
  EXPECT_FALSE(shows("lady_sensei") || shows("derozid_sensei"));
}

TEST(Hud, LeavesEveryScreenWhollyAndAnswersOnlyWhatItShows) {
  // Covers different proportions and, in the last case, a screen with a gap. The long numbers set
  // below make the plates as full as possible.
  for (const engine::Screen screen : {engine::Screen{480, 320}, {570, 320}, {512, 384}, {512, 320, 28}}) {
    UiRig rig(screen);
    FrameGroup& hud = rig.ui.frameGroup;
    std::string taps;
    hud.storeBtnTapped.connect(rig.scene, [&] { taps += "store "; });
    hud.staminaBarTapped.connect(rig.scene, [&] { taps += "stamina "; });
    rig.db.dbSettings.totalCoin = 12345678;
    rig.db.dbSettings.totalStamina = 120;
    rig.db.dbSettings.userXp = getLevelRequiredXp(27) - 5000000;
    hud.build();
    hud.refreshResources();
    hud.setCoolDownClock(599);
    rig.wait(1100ms);
    rig.shot("hud" + std::to_string(static_cast<int>(screen.gap)));
    EXPECT_LT(rig.object("main_amount").contentBounds().right, hud.storeBtn->contentBounds().left);
    rig.tap(*hud.storeBtn);
    rig.tapObject("add_purchase");

    hud.hideFrameGroup();
    rig.wait(350ms);
    // Once hidden, no picture may be left at an edge, however wide the screen is.
    EXPECT_TRUE(rig.shown<Image>().empty()) << screen.width;
    // Brings back only part of the HUD: the stamina bar answers again, the store button must not.
    hud.showFrameGroup(true, false);
    rig.wait(550ms);
    rig.tap(*hud.storeBtn);
    rig.tap(*hud.staminaBarGroup);
    // The first two words come from the store button and the plus sign before the hiding, the last
    // from the stamina bar. A second "store" would mean that a hidden button still answers.
    EXPECT_EQ(taps, "store stamina stamina ");
  }
}

TEST_F(Overlays, TheSoundSwitchesAreSavedAndHonoured) {
  const auto& music = speaker.streams[BGM1_CHANNEL];
  ui.audio.playMusic(MAINMENU_SOUND, BGM1_CHANNEL);
  EXPECT_EQ(music.volume, 0.4);
  ui.audio.fadeOut(BGM1_CHANNEL);
  wait(600ms);
  // Playing after a fade must bring back the full volume of 0.4 rather than go on from silence.
  ui.audio.playMusic(MAINMENU_SOUND, BGM1_CHANNEL);
  EXPECT_EQ(music.volume, 0.4);

  ui.audio.toggleMusic();
  ui.audio.toggleSound();
  ui.audio.play(CASH_SOUND);
  EXPECT_EQ(music.volume, 0);
  // Reads the switches from a freshly opened database, so they must have been saved and not just
  // kept in memory.
  EXPECT_EQ(reopened().dbSettings.musicState, SwitchState::Off);
  EXPECT_EQ(reopened().dbSettings.soundState, SwitchState::Off);

  ui.audio.toggleMusic();
  ui.audio.toggleSound();
  ui.audio.play(WHOOSH_SOUND);
  EXPECT_EQ(music.volume, 0.4);
  // The cash sound was played while sound was off and must be missing here; it is not made up for
  // later.
  EXPECT_THAT(speaker.effects, ElementsAre("whoosh.mp3"));
}

}  // namespace
}  // namespace game
