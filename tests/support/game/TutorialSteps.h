#pragma once

#include <string_view>

#include "game/ui/Tutorial.h"

namespace game {

/// Switches the tutorial on with that step the next to show, as if the player had done every step before it.
inline void skipTutorialTo(Tutorial& tutorial, std::string_view key) {
  tutorial.resetTutorial(true);
  for (const TutorialStepPlan& step : tutorialPlan()) {
    if (step.key == key) break;
    tutorial.showTut(step.key, TutorialStyle::target);
    tutorial.setCompletedTutorial(step.key);
  }
  tutorial.destroyLayer();
}

}  // namespace game
