/*
 * Opens dialogs over the hub and pictures them with different data: the day of the reward, the
 * length of an announcement, the kind of sushi. The variation goes in through the database or the
 * dialog's params, so it has to be in place before the dialog opens.
 */
#include "game/db/Queries.h"
#include "game/scenes/SceneParams.h"
#include "game/scenes/hub/HubParams.h"
#include "game/ui/Ui.h"
#include "screens/Tours.h"

namespace screens {

using namespace game;

void tourDailyReward(GameRig& rig) {
  for (const int day : {1, 8, 30}) {
    const std::string name = day == 1 ? "dailyReward" : "dailyReward_day" + std::to_string(day);
    rig.launchToHub();
    // Claims the rows before `day` and clears the rest: for 8, rows 1 to 7 are claimed and row 8
    // is next. For 1, none is claimed.
    rig.db().run("UPDATE dailyRewardTable SET claimed = rowid < ?", day);
    rig.open(scene::dailyRewardController);
    rig.wait(1100ms);
    rig.shot(name);
    rig.wait(500ms);
    rig.shot(name + "_popup");
    rig.tapObject("okBtn");
    rig.wait(2s);
    rig.shot(name + "_done");
  }
}

void tourTutorialConfirmation(GameRig& rig) {
  rig.launchToHub();
  rig.open(scene::tutorialConfirmationController);
  rig.wait(1s);
  rig.shot("tutorialConfirmation");
}

void tourSettings(GameRig& rig) {
  rig.launchToHub();
  rig.open(scene::settingsController);
  rig.wait(1s);
  rig.tapObject("soundOff");
  rig.shot("settings");
}

void tourAnnouncement(GameRig& rig) {
  rig.launchToHub();
  // Repeating a translated sentence gives each language a text of its own script at every length.
  const std::string sentence = rig.text("collectstamp") + " ";
  for (const auto& [count, name] :
       {std::pair{6, "announcement"}, {2, "announcement_short"}, {40, "announcement_long"}}) {
    std::string message;
    for (int i = 0; i < count; ++i) message += sentence;
    rig.open(scene::announcementController, AnnouncementParams{message});
    rig.shot(name);
  }
}

void tourSushi(GameRig& rig) {
  rig.launchToHub();
  rig.game().ui.frameGroup.hideFrameGroup();
  rig.wait(1s);
  for (const std::string type : {"nigiri", "gunkan", "hosomaki", "temaki"}) {
    auto dish = rig.db().first<ItemRecord>("SELECT * FROM dishes WHERE type = ?", type).value();
    // The dish is shown under the reference name of its ingredient. value() throws if the database
    // lacks the dish or the ingredient.
    dish.refName = getItem(rig.db(), dish.ingredient).value().refName;
    rig.open(scene::sushiController, SushiParams{dish});
    rig.shot(type == "nigiri" ? "sushi" : "sushi_" + type);
  }
}

}  // namespace screens
