/*
 * Keeps progress as one number, completedCount_, so that step n can show only while exactly n - 1
 * steps are completed. Screens register their objects beforehand, because draw looks them up at
 * the moment a step shows. offer picks the next plan, and showTut makes its key the current one
 * and draws it through the view. Completion comes from offer itself, from a bubble's tap through
 * afterBubble or from targetTouched, and passes through setCompletedTutorial.
 */
#include "game/ui/Tutorial.h"

#include <algorithm>
#include <numeric>

#include "device/Analytics.h"
#include "game/config/LevelDesign.h"
#include "game/datatables/Rows.h"
#include "game/db/DbManager.h"
#include "game/db/Queries.h"
#include "game/i18n/I18n.h"

namespace game {
namespace {

Vec2 centerOf(const Ref<DisplayObject>& object) {
  return object->contentBounds().center();
}

}  // namespace

Tutorial::Tutorial(Group& layer, const LevelDesign& levelDesign, const I18n& i18n, DbManager& db,
                   device::Analytics& analytics)
    : view_(layer), levelDesign_(levelDesign), i18n_(i18n), db_(db), analytics_(analytics) {}

void Tutorial::resetTutorial(bool canRun) {
  canRunTut_ = canRun;
  completedCount_ = 0;
}

Tutorial::Outcome Tutorial::showTut(std::string_view key, TutorialStyle style, const TutorialOptions& options) {
  return showTut(key, style, options, engine::Scope(), {});
}

Tutorial::Outcome Tutorial::showTut(std::string_view key, TutorialStyle style, const TutorialOptions& options,
                                    const engine::Scope& owner, std::function<void()> onComplete) {
  const auto number = numberOf(key);
  if (!number) {
    unknownKey.emit(key);
    if (onComplete) onComplete();
    return Outcome::ignored;
  }
  // With two steps completed, only step 3 gets past here. A known step out of turn drops its
  // callback uncalled, unlike an unknown key.
  if (!canRunTut_ || *number != completedCount_ + 1) return Outcome::ignored;

  currentKey_ = key;
  analytics_.design({"tutorial:" + currentKey_, "tutorial", 1});
  // Both come before draw, or they would take away the new step's own bubble, arrow and narrator.
  if (options.destroyPrevLayer) destroyLayer();
  if (options.dismissSensei) hideSensei();
  // An empty std::function throws when it is called, and dismissBubble calls this one unchecked.
  if (!onComplete) onComplete = [] {};
  return draw(steps_[*number - 1], style, options, owner.guard(std::move(onComplete)));
}

Tutorial::Outcome Tutorial::offer(TutorialCue cue, const engine::Scope& owner, std::function<void()> then) {
  const TutorialStepPlan* plan = nextPlan();
  if (!plan || plan->cue != cue) return Outcome::ignored;
  TutorialStyle style = plan->style;
  TutorialOptions options = plan->options;
  // Without a target there is nothing to point at, so the step becomes a bubble that waits for a
  // tap and takes the narrator with it.
  if (plan->speaksWithoutTarget && !regionOf(plan->key).obj1) {
    style = TutorialStyle::narrator;
    options.removeSensei = true;
  }
  const Outcome outcome = showTut(plan->key, style, options, owner,
                                  [this, plan, &owner, then = std::move(then)] { afterBubble(*plan, owner, then); });
  // Must follow showTut, which makes the key current. It counts even if the outcome is noTarget.
  if (plan->end == TutorialEnd::shown) setCompletedTutorial(plan->key);
  return outcome;
}

bool Tutorial::awaits(TutorialCue cue) const {
  const TutorialStepPlan* plan = nextPlan();
  return plan && plan->cue == cue;
}

void Tutorial::setCompletedTutorial(std::string_view key) {
  const auto number = numberOf(key);
  if (!number) unknownKey.emit(key);
  // A repeated call changes nothing: once step 3 is completed the count is 3, and 3 is no longer
  // count + 1. An unknown key has no number and never matches.
  if (key == currentKey_ && number == completedCount_ + 1) ++completedCount_;
}

void Tutorial::targetTouched() {
  const TutorialStepPlan* plan = planOf(currentKey_);
  if (plan && plan->end == TutorialEnd::targetTouched) setCompletedTutorial(currentKey_);
}

bool Tutorial::isPast(TutorialScreen screen) const {
  return std::ranges::all_of(tutorialPlan(), [&](const TutorialStepPlan& step) {
    // An unknown key counts as ran here, so it cannot hold the screen back. A screen without steps
    // is past from the start.
    return step.screen != screen || isTutorialRan(step.key, true);
  });
}

void Tutorial::skipPast(TutorialScreen screen) {
  for (const TutorialStepPlan& step : tutorialPlan()) {
    if (step.screen != screen) continue;
    // Makes the step current, without which the next call would not count it. If a step of an
    // earlier screen is still open, both calls leave the count alone.
    showTut(step.key, step.style);
    setCompletedTutorial(step.key);
  }
}

bool Tutorial::isTutorialRan(std::string_view key, bool otherwise) const {
  const auto number = numberOf(key);
  return number ? !canRunTut_ || *number <= completedCount_ : otherwise;
}

bool Tutorial::isActive(const DisplayObject& object) const {
  if (!canRunTut_ || completedCount_ == std::ssize(steps_)) return true;
  // currentKey_ changes only in showTut, so a completed step's objects keep answering until the
  // next step shows.
  return std::ranges::count(regionOf(currentKey_).active, &object, &Ref<DisplayObject>::get) > 0;
}

void Tutorial::registerTouchRegion(std::string_view key, Ref<DisplayObject> obj1, Ref<DisplayObject> obj2) {
  TouchRegion& region = regions_[std::string(key)];
  // Drops empty handles and earlier entries of the same objects, so that registering a node again
  // does not lengthen the list.
  std::erase_if(region.active,
                [&](const auto& known) { return !known || known.get() == obj1.get() || known.get() == obj2.get(); });
  if (obj1) region.active.push_back(region.obj1 = obj1);
  if (obj2) region.active.push_back(region.obj2 = obj2);
}

void Tutorial::expose(Ref<DisplayObject> node, std::string_view id, std::optional<int> nth) {
  if (!node) return;
  if (id.empty()) id = node->name;
  if (id.empty()) return;
  int seen = 0;
  for (const TutorialStepPlan& step : tutorialPlan()) {
    const bool isTarget = step.target == id, isDrop = step.drop == id;
    // seen advances only on steps that match, and from zero: nth = 1 picks the second step that
    // names the id.
    if ((!isTarget && !isDrop) || (nth && seen++ != *nth)) continue;
    registerTouchRegion(step.key, isTarget ? node : Ref<DisplayObject>(), isDrop ? node : Ref<DisplayObject>());
  }
}

void Tutorial::saveCompletedTutorials() {
  // Round brackets give the vector its length; three completed steps are saved as 1, 2, 3.
  std::vector<int> completed(completedCount_);
  std::iota(completed.begin(), completed.end(), 1);
  db_.set(&DbSettings::ranTut, std::move(completed));
}

std::optional<int> Tutorial::numberOf(std::string_view key) const {
  const auto found = std::ranges::find(steps_, key, &TutorialStepPlan::key);
  if (found == steps_.end()) return std::nullopt;
  return static_cast<int>(found - steps_.begin()) + 1;
}

const TutorialStepPlan* Tutorial::nextPlan() const {
  if (!canRunTut_ || completedCount_ >= std::ssize(steps_)) return nullptr;
  // Numbers start at 1 and indices at 0, so the count of completed steps is also the index of the
  // next.
  return &steps_[completedCount_];
}

/// A step that is completed by its bubble counts as done before the next is offered.
void Tutorial::afterBubble(const TutorialStepPlan& plan, const engine::Scope& owner,
                           const std::function<void()>& then) {
  if (plan.end == TutorialEnd::bubbleTapped) setCompletedTutorial(plan.key);
  if (awaits(TutorialCue::bubbleTapped)) {
    // then travels along with the chain of bubbles, and runs when no further step waits for a tap.
    offer(TutorialCue::bubbleTapped, owner, then);
  } else if (then) {
    then();
  }
}

const Tutorial::TouchRegion& Tutorial::regionOf(std::string_view key) const {
  // One shared empty region, because the result is a reference and a lookup must not add an entry
  // to the map.
  static const TouchRegion kNone;
  const auto found = regions_.find(key);
  return found == regions_.end() ? kNone : found->second;
}

Tutorial::Outcome Tutorial::draw(const TutorialStepPlan& step, TutorialStyle style, const TutorialOptions& options,
                                 std::function<void()> onComplete) {
  const TouchRegion& region = regionOf(step.key);
  TutorialView::Speech speech = speechOf(step);
  // Without a subject, the view places a new narrator on the left.
  if (region.obj1 && style != TutorialStyle::narrator) speech.subject = centerOf(region.obj1);

  // A step that speaks still does so when its objects are missing.
  switch (style) {
    case TutorialStyle::target:
      if (!region.obj1) return Outcome::noTarget;
      view_.pointAt(region.obj1->contentBounds());
      // Ends with the arrow alone; onComplete goes unused, as it does for each style that sets no
      // onTap.
      if (!options.showNarrator) return Outcome::drawn;
      break;
    case TutorialStyle::dragWithNarrator:
      if (region.obj1 && region.obj2) view_.showDrag(region.obj1->contentBounds(), region.obj2->contentBounds());
      break;
    case TutorialStyle::explain:
      if (region.obj1) view_.pointAt(region.obj1->contentBounds());
      // This tap leaves the bubble standing, while the narrator style pops it out.
      speech.onTap = std::move(onComplete);
      break;
    // Copies options and onComplete, since the tap comes long after this call has returned.
    case TutorialStyle::narrator: speech.onTap = [=, this] { dismissBubble(options.removeSensei, onComplete); }; break;
  }
  if (speech.onTap) speech.prompt = i18n_("taptocont");
  view_.say(std::move(speech));
  return Outcome::drawn;
}

TutorialView::Speech Tutorial::speechOf(const TutorialStepPlan& step) const {
  const auto sensei = getInUseSensei(db_);
  // Only the step about the diamond draw has a place for a number.
  return {.senseiName = sensei ? sensei->name : "", .message = i18n_(step.shownTextKey(), levelDesign_.diamondDraw)};
}

void Tutorial::dismissBubble(bool removeSensei, const std::function<void()>& onComplete) {
  // With the narrator kept, onComplete waits 500 ms until the bubble has gone; otherwise it runs
  // at once. Either way the pop comes first, as it takes the newest bubble, which after the
  // callback could be the next step's.
  if (!removeSensei) return view_.popBubbleOut(onComplete);
  view_.popBubbleOut();
  // First, so that a step offered by the callback gets a narrator of its own.
  hideSensei();
  onComplete();
}

}  // namespace game
