#pragma once

#include <map>

#include "game/ui/TutorialView.h"

namespace device {
class Analytics;
}

namespace game {

class DbManager;
class I18n;
struct LevelDesign;
struct TutorialStep;

enum class TutorialStyle {
  target,            ///< An arrow at the step's object.
  dragWithNarrator,  ///< An arrow that glides from its first object to its second, and a bubble.
  explain,           ///< An arrow, and a bubble to be tapped.
  narrator,          ///< Only a bubble to be tapped.
};

struct TutorialOptions {
  /// Removes the arrows and bubbles of earlier steps first.
  bool destroyPrevLayer = false;

  /// Gives a `target` step a bubble.
  bool showNarrator = false;

  /// The narrator leaves when the bubble of a `narrator` step is tapped.
  bool removeSensei = false;
};

/// Leads a new player through the steps of content/tables/tutorials.json, by their keys and strictly in their order.
/// Screens decide when to offer a step; this decides whether it shows, and which objects answer a touch meanwhile.
class Tutorial {
public:
  enum class Outcome { ignored, drawn, noTarget };

  Tutorial(Group& layer, const std::vector<TutorialStep>& steps, const LevelDesign& levelDesign, const I18n& i18n,
           DbManager& db, device::Analytics& analytics);

  /// Switches the tutorial on or off, and forgets which steps were completed.
  void resetTutorial(bool canRun);
  bool canRunTut() const { return canRunTut_; }

  /// Offers a step, which shows only when it is the next to be completed.
  Outcome showTut(std::string_view key, TutorialStyle style, const TutorialOptions& options = {});

  /// The same for a bubble whose tap calls back. A key that names no step calls back at once.
  Outcome showTut(std::string_view key, TutorialStyle style, const TutorialOptions& options, const engine::Scope& owner,
                  std::function<void()> onComplete);

  /// Completes a step, if it is the one shown.
  void setCompletedTutorial(std::string_view key);

  /// True for a completed step, and for every step while the tutorial is off; `otherwise` for a key that names none.
  bool isTutorialRan(std::string_view key, bool otherwise = false) const;

  /// Whether the object may answer a touch now.
  bool isActive(const DisplayObject& object) const;

  /// Names what a step points at or drags, and where its drag ends. An empty handle keeps the earlier object.
  void registerTouchRegion(std::string_view key, Ref<DisplayObject> obj1, Ref<DisplayObject> obj2 = {});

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
  const TouchRegion& regionOf(std::string_view key) const;
  Outcome draw(const TutorialStep& step, TutorialStyle style, const TutorialOptions& options,
               std::function<void()> onComplete);
  TutorialView::Speech speechOf(const TutorialStep& step) const;
  void dismissBubble(bool removeSensei, const std::function<void()>& onComplete);

  TutorialView view_;
  const std::vector<TutorialStep>& steps_;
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
