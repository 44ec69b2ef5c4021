/*
 * Stops the day for a lesson when the tutorial awaits its cue, and otherwise lets the moment pass.
 * The opening and departure lessons resume the day through their `then`; the arrival lesson has
 * none, and the day stays stopped until `onSushiServed` resumes it.
 */
#include "game/scenes/play/gamePlay/TutorialDay.h"

#include "game/scenes/play/gamePlay/Interruptions.h"
#include "game/scenes/play/gamePlay/Shop.h"
#include "game/ui/Ui.h"

namespace game {
namespace {

void dismissSensei(Tutorial& tutorial) {
  tutorial.destroyLayer();
  tutorial.hideSensei();
}

/// A lesson that the moment brings stops the day first.
void teach(PlayDay& day, TutorialCue cue, std::function<void()> then = {}) {
  Tutorial& tutorial = day.game.ui.tutorial;
  // Must come before the pause: a day stopped for a cue that nobody awaits would have no lesson to
  // resume it.
  if (!tutorial.awaits(cue)) return;
  pauseDay(day);
  tutorial.offer(cue, day, std::move(then));
}

}  // namespace

void startTutorialDay(PlayDay& day) {
  day.game.ui.tutorial.resetTutorial(true);
  startDay(day);
  day.timers.after(day, 800ms, [&day] { teach(day, TutorialCue::dayOpened, [&day] { resumeDay(day); }); });
}

void registerDropTarget(PlayDay& day, FriendController& customer) {
  // Numbers guests from 0 in the order they are made, which is also the order they are seated in.
  const int made = day.state.tutFriendCount++;
  day.game.ui.tutorial.expose(customer, tutorialRole::customer, made);
}

void teachOnArrival(PlayDay& day) {
  teach(day, TutorialCue::customerSeated);
}

void teachAfterDeparture(PlayDay& day) {
  teach(day, TutorialCue::customerLeft, [&day] {
    dismissSensei(day.game.ui.tutorial);
    resumeDay(day);
  });
}

void abandonTutorial(PlayDay& day) {
  dismissSensei(day.game.ui.tutorial);
  day.game.ui.tutorial.resetTutorial(false);
}

}  // namespace game
