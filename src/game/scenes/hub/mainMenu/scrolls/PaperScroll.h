#pragma once

#include "game/ui/Display.h"

namespace game {

/// A paper scroll that unrolls from the top over the dimmed hub, and rolls up again at its back button.
class PaperScroll : public Group {
public:
  PaperScroll(engine::Stage& stage, double dimOpacity);

  /// Once, as it starts to roll up.
  engine::Signal<> closing;

  /// Rolls up, and then removes itself.
  void close();

protected:
  /// What is written on the scroll goes here, in screen coordinates.
  Group& paper() const { return paper_; }
  /// The column between the paper's borders, from `top` down to the roller.
  Box column(double width, double top) const;

private:
  Ref<Rectangle> dummyBg_;
  Group& paper_;
  Ref<Image> scrollRoll_;
  Ref<Button> closeBtn_;
};

}  // namespace game
