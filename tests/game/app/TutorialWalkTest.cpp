#include <gmock/gmock.h>

#include <algorithm>

#include "game/datatables/TutorialPlan.h"
#include "game/ui/Ui.h"
#include "support/game/Player.h"

namespace game {
namespace {

std::string_view sceneOf(TutorialScreen screen) {
  switch (screen) {
    case TutorialScreen::day: return scene::gamePlayController;
    case TutorialScreen::hub: return scene::mainMenuController;
    case TutorialScreen::capsuleMachine: return scene::gachaController;
    case TutorialScreen::store: return scene::storeController;
    case TutorialScreen::helperChoice: return scene::selectHelperController;
  }
  return "";
}

/// What a step looks like while it is shown: where, and whether what it points at and where it drags to are there.
std::string sightOf(std::string_view key, std::string_view scene, bool hasTarget, bool hasDrop) {
  return std::string(key) + " at " + std::string(scene) + (hasTarget ? " pointing at what is shown" : "") +
         (hasDrop ? " and dragging onto what is shown" : "");
}

/// A new player who follows the tutorial from the doors, through the first day and the kitchen, to the choice of a
/// helper, and notes each step the first time that it stands on the screen.
class TutorialWalk : public testing::Test, public GameRig {
protected:
  TutorialWalk() : player_(*this, {.pace = 400ms, .seed = 7}) {}

  std::vector<std::string> walk() {
    launchToDoors();
    tap(stage().screen.center());
    const auto note = [this] {
      noteStep();
      return sights_.size() == tutorialPlan().size() || isAt(scene::endOfDayController);
    };
    // A step whose target is missing stops the walk there.
    for (int turn = 0; sights_.size() < tutorialPlan().size() && turn < 10'000; ++turn) {
      noteStep();
      if (isAt(scene::gamePlayController)) {
        player_.playUntil(note);
      } else if (!player_.answerScreen()) {
        wait(100ms);
      }
    }
    return sights_;
  }

private:
  void noteStep() {
    const Tutorial& tutorial = game().ui.tutorial;
    const std::string& key = tutorial.currentKey();
    if (key.empty() || key == lastKey_ || scenes().isChanging()) return;
    lastKey_ = key;
    const auto isShown = [this](const Ref<DisplayObject>& object) {
      return object && std::ranges::count(shown(), object.get()) > 0;
    };
    const std::string_view at = scenes().overlay() ? scenes().overlayName() : scenes().currentName();
    sights_.push_back(sightOf(key, at, isShown(tutorial.currentTarget()), isShown(tutorial.currentDragEnd())));
  }

  Player player_;
  std::string lastKey_;
  std::vector<std::string> sights_;
};

TEST_F(TutorialWalk, ReachesEveryStepInTurnOnItsScreenWithWhatItPointsAtShown) {
  std::vector<std::string> expected;
  for (const TutorialStepPlan& step : tutorialPlan()) {
    expected.push_back(sightOf(step.key, sceneOf(step.screen), !step.target.empty(), !step.drop.empty()));
  }
  EXPECT_THAT(walk(), testing::ElementsAreArray(expected));
}

}  // namespace
}  // namespace game
