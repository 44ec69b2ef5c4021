#pragma once

#include "game/ui/Narrator.h"

namespace game {

/// What the tutorial draws: arrows and speech bubbles, and behind them the narrator.
class TutorialView {
public:
  struct Speech {
    std::string senseiName;
    std::string message;

    /// The line that asks for a tap; empty on a bubble that takes none.
    std::string prompt;

    /// The point of the screen that is spoken of, which neither the narrator nor the bubble may hide.
    std::optional<Vec2> subject;

    /// Runs at the first tap on the bubble.
    std::function<void()> onTap;
  };

  explicit TutorialView(Group& layer);

  /// Boxes and points are in screen coordinates.
  void pointAt(const Box& target);
  void showDrag(const Box& from, const Box& to);
  void say(Speech speech);

  /// The newest bubble pops out, and calls back when it has gone.
  void popBubbleOut(std::function<void()> onGone = {});

  void destroyLayer();
  void hideSensei();

  const Ref<Group>& bubble() const { return bubble_; }
  const Ref<Narrator>& narrator() const { return narrator_; }

private:
  Millis bringNarrator(const Speech& speech);
  double narratorX() const;

  Ref<Group> figures_, bubbles_, arrows_;
  Ref<Group> bubble_;
  Ref<Narrator> narrator_;
  bool standsLeft_ = false;
};

}  // namespace game
