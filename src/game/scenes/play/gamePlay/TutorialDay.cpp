#include "game/scenes/play/gamePlay/TutorialDay.h"

#include <span>

#include "game/scenes/play/gamePlay/Interruptions.h"
#include "game/scenes/play/gamePlay/Shop.h"
#include "game/ui/Ui.h"

namespace game {
namespace {

using Steps = std::span<const std::string_view>;

constexpr std::string_view kWelcome[] = {"welcometotamberlo", "guidetobechef"};
constexpr std::string_view kFirstCustomer[] = {"thisisyourcustomer", "ordertamago"};
constexpr std::string_view kBars[] = {"explaincombobar1", "explaincombobar2", "explaintargetbar", "explaintimer"};
constexpr std::string_view kDrags[] = {"dragtamago", "dragtunatemaki", "dragsujikogunkan", "dragsalmonhosomaki"};

/// The sensei names a dish, and an arrow shows the first tap that makes it.
struct Lesson {
  std::string_view announcement;
  std::string_view firstTap;
};

constexpr Lesson kLessons[] = {
    {"maketemaki", "tapseaweed4"}, {"makegunkan", "taprice2"}, {"makehosomaki", "tapmistakeseaweed"}};

/// Shows the steps one after the other, each until its bubble is tapped.
void narrate(PlayDay& day, Steps steps, TutorialStyle style, TutorialOptions options, std::function<void()> then) {
  if (steps.empty()) return then();
  day.game.ui.tutorial.showTut(steps.front(), style, options, day, [=, &day] {
    day.game.ui.tutorial.setCompletedTutorial(steps.front());
    narrate(day, steps.subspan(1), style, options, then);
  });
}

void dismissSensei(Tutorial& tutorial) {
  tutorial.destroyLayer();
  tutorial.hideSensei();
}

void pointAt(Tutorial& tutorial, std::string_view step) {
  dismissSensei(tutorial);
  tutorial.showTut(step, TutorialStyle::target);
  tutorial.setCompletedTutorial(step);
}

}  // namespace

void startTutorialDay(PlayDay& day) {
  day.game.ui.tutorial.resetTutorial(true);
  startDay(day);
  day.timers.after(day, 800ms, [&day] {
    pauseDay(day);
    narrate(day, kWelcome, TutorialStyle::narrator, {}, [&day] { resumeDay(day); });
  });
}

void registerDropTarget(PlayDay& day, FriendController& customer) {
  const int made = day.state.tutFriendCount++;
  if (made < std::ssize(kDrags)) day.game.ui.tutorial.registerTouchRegion(kDrags[made], {}, customer);
}

void teachOnArrival(PlayDay& day) {
  Tutorial& tutorial = day.game.ui.tutorial;
  if (!tutorial.isTutorialRan(kFirstCustomer[0])) {
    pauseDay(day);
    tutorial.destroyLayer();
    return narrate(day, kFirstCustomer, TutorialStyle::narrator, {}, [&tutorial] { pointAt(tutorial, "taprice"); });
  }
  for (const Lesson& lesson : kLessons) {
    if (tutorial.isTutorialRan(lesson.firstTap)) continue;
    pauseDay(day);
    return narrate(day, {&lesson.announcement, 1}, TutorialStyle::narrator,
                   {.destroyPrevLayer = true, .removeSensei = true},
                   [&tutorial, &lesson] { pointAt(tutorial, lesson.firstTap); });
  }
}

void teachAfterDeparture(PlayDay& day) {
  Tutorial& tutorial = day.game.ui.tutorial;
  if (!tutorial.isTutorialRan("maketemaki") || tutorial.isTutorialRan(kBars[0])) return;
  pauseDay(day);
  narrate(day, kBars, TutorialStyle::explain, {.destroyPrevLayer = true}, [&day, &tutorial] {
    dismissSensei(tutorial);
    resumeDay(day);
  });
}

void abandonTutorial(PlayDay& day) {
  dismissSensei(day.game.ui.tutorial);
  day.game.ui.tutorial.resetTutorial(false);
}

}  // namespace game
