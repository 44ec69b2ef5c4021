#include "game/scenes/hub/HubScenes.h"

#include "game/scenes/GameScene.h"
#include "game/scenes/hub/announcement/AnnouncementController.h"
#include "game/scenes/hub/dailyReward/DailyRewardController.h"
#include "game/scenes/hub/settings/SettingsController.h"
#include "game/scenes/hub/sushi/SushiController.h"
#include "game/scenes/hub/tutorialConfirmation/TutorialConfirmationController.h"
#include "game/ui/Ui.h"

namespace game {
namespace {

/// Stands in for the hub until the world map is built.
class BareHub : public GameScene {
public:
  using GameScene::GameScene;

  void createScene() override {
    ui.frameGroup.build();
    ui.doors.renderDoorsWithLogo(*this, [] {});
  }

  void enterScene() override {
    for (const auto name :
         {scene::gamePlayController, scene::endOfDayController, scene::storeController, scene::gachaController,
          scene::fridgeController, scene::libraryController, scene::treasureController, scene::senseiController}) {
      scenes.purgeScene(name);
    }
  }
};

}  // namespace

void defineHubScenes(Services& game) {
  defineScene<BareHub>(game, scene::mainMenuController);
  defineScene<AnnouncementController>(game, scene::announcementController);
  defineScene<DailyRewardController>(game, scene::dailyRewardController);
  defineScene<SettingsController>(game, scene::settingsController);
  defineScene<SushiController>(game, scene::sushiController);
  defineScene<TutorialConfirmationController>(game, scene::tutorialConfirmationController);
}

}  // namespace game
