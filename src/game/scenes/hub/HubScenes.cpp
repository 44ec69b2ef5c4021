/*
 * Registers the hub's screen and its dialogs by pairing each controller type with its name.
 * `defineScene` hands the scene manager a factory that adds the controller to a layer when called.
 * The factory keeps a reference to `game`, which must therefore outlive it.
 */
#include "game/scenes/hub/HubScenes.h"

#include "game/scenes/GameScene.h"
#include "game/scenes/hub/announcement/AnnouncementController.h"
#include "game/scenes/hub/dailyReward/DailyRewardController.h"
#include "game/scenes/hub/mainMenu/MainMenuController.h"
#include "game/scenes/hub/settings/SettingsController.h"
#include "game/scenes/hub/sushi/SushiController.h"
#include "game/scenes/hub/tutorialConfirmation/TutorialConfirmationController.h"

namespace game {

void defineHubScenes(Services& game) {
  // The name has to be the constant that openers use, as it is the only link between them and the
  // type.
  defineScene<MainMenuController>(game, scene::mainMenuController);
  defineScene<AnnouncementController>(game, scene::announcementController);
  defineScene<DailyRewardController>(game, scene::dailyRewardController);
  defineScene<SettingsController>(game, scene::settingsController);
  defineScene<SushiController>(game, scene::sushiController);
  defineScene<TutorialConfirmationController>(game, scene::tutorialConfirmationController);
}

}  // namespace game
