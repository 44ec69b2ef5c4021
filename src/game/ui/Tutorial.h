#pragma once

#include <map>

#include "game/datatables/TutorialPlan.h"
#include "game/ui/TutorialView.h"

namespace device {
class Analytics;
}

namespace game {

class DbManager;
class I18n;
struct LevelDesign;

/// Leads a new player through the steps of `tutorialPlan`, by their keys and strictly in their order, each as the plan
/// describes it. Screens give their nodes and tell their moments; this decides which step shows,
/// and which objects answer a touch meanwhile.
class Tutorial {
public:
  enum class Outcome { ignored, drawn, noTarget };

  Tutorial(Group& layer, const LevelDesign& levelDesign, const I18n& i18n, DbManager& db, device::Analytics& analytics);

  /// Switches the tutorial on or off, and forgets which steps were completed.
  void resetTutorial(bool canRun);
  bool canRunTut() const { return canRunTut_; }

  /// Offers a step, which shows only when it is the next to be completed.
  Outcome showTut(std::string_view key, TutorialStyle style, const TutorialOptions& options = {});

  /// The same for a bubble whose tap calls back. A key that names no step calls back at once.
  Outcome showTut(std::string_view key, TutorialStyle style, const TutorialOptions& options, const engine::Scope& owner,
                  std::function<void()> onComplete);

  /// Offers the step that the moment brings, if it is the next, drawn and completed as its plan says. The tap on its
  /// bubble brings the step after it, if that follows the bubble, and otherwise calls back.
  Outcome offer(TutorialCue cue, const engine::Scope& owner, std::function<void()> then = {});

  /// Whether the next step is one that the moment brings.
  bool awaits(TutorialCue cue) const;

  /// Completes a step, if it is the one shown.
  void setCompletedTutorial(std::string_view key);

  /// Completes the step shown, if it ends when its target is touched.
  void targetTouched();

  /// True once every step on the screen is completed, and while the tutorial is off.
  bool isPast(TutorialScreen screen) const;

  /// Shows and completes at once what is left of the screen's steps.
  void skipPast(TutorialScreen screen);

  /// True for a completed step, and for every step while the tutorial is off; `otherwise` for a key that names none.
  bool isTutorialRan(std::string_view key, bool otherwise = false) const;

  /// Whether the object may answer a touch now.
  bool isActive(const DisplayObject& object) const;

  /// Names what a step points at or drags, and where its drag ends. An empty handle keeps the earlier object.
  void registerTouchRegion(std::string_view key, Ref<DisplayObject> obj1, Ref<DisplayObject> obj2 = {});

  /// Gives the node, if there is one, to every step whose plan names its id as target or drop: the node's name unless
  /// one is given, and with `nth`, only to the nth of those steps.
  void expose(Ref<DisplayObject> node, std::string_view id = {}, std::optional<int> nth = {});

  void destroyLayer() { view_.destroyLayer(); }
  void hideSensei() { view_.hideSensei(); }
  void saveCompletedTutorials();

  /// The step shown last, and its objects; empty before the first.
  const std::string& currentKey() const { return currentKey_; }
  Ref<DisplayObject> currentTarget() const { return regionOf(currentKey_).obj1; }
  Ref<DisplayObject> currentDragEnd() const { return regionOf(currentKey_).obj2; }
  const TutorialView& view() const { return view_; }

  /// Names each key that was offered or completed and is no step, so that a misspelt one does not go unseen.
  engine::Signal<std::string_view> unknownKey;

private:
  struct TouchRegion {
    Ref<DisplayObject> obj1, obj2;

    /// Every object that was ever registered for the step stays active during it.
    std::vector<Ref<DisplayObject>> active;
  };

  std::optional<int> numberOf(std::string_view key) const;
  const TutorialStepPlan* nextPlan() const;
  void afterBubble(const TutorialStepPlan& plan, const engine::Scope& owner, const std::function<void()>& then);
  const TouchRegion& regionOf(std::string_view key) const;
  Outcome draw(const TutorialStepPlan& step, TutorialStyle style, const TutorialOptions& options,
               std::function<void()> onComplete);
  TutorialView::Speech speechOf(const TutorialStepPlan& step) const;
  void dismissBubble(bool removeSensei, const std::function<void()>& onComplete);

  TutorialView view_;
  const std::span<const TutorialStepPlan> steps_ = tutorialPlan();
  const LevelDesign& levelDesign_;
  const I18n& i18n_;
  DbManager& db_;
  device::Analytics& analytics_;
  bool canRunTut_ = false;
  int completedCount_ = 0;
  std::string currentKey_;
  std::map<std::string, TouchRegion, std::less<>> regions_;
};

}  // namespace game
