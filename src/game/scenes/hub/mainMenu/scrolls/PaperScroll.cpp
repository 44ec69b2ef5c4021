/*
 * Draws a column of paper behind a mask and lowers the mask while a roller image travels to the
 * bottom edge in the same time, so that the paper seems to unroll. Closing sends mask and roller
 * back up, fades the dim layer and the button, and takes the scroll off the stage once the mask
 * has arrived. The reference to the dim layer doubles as the mark that the scroll is still open.
 */
#include "game/scenes/hub/mainMenu/scrolls/PaperScroll.h"

#include "engine/Stage.h"
#include "game/ui/Controls.h"

namespace game {
namespace {

constexpr char kMask[] = "assets/images/main/mask/sideBarMask.png";
constexpr Millis kFadeTime = 200ms;
constexpr Millis kRollerTime = 450ms;
constexpr double kTileOverlap = 3;

/// The mask is a tenth higher than the screen, and its lower edge travels hidden behind the roller.
double rolledUpY(const engine::Screen& screen) {
  // On a screen 320 high the mask is 352 high, so a centre at -176 puts its lower edge at 0 and no
  // paper shows.
  return -0.55 * screen.height;
}

void fadeAway(DisplayObject& object) {
  object.tweenTo({.alpha = 0, .time = kFadeTime, .onComplete = [&object] { object.remove(); }});
}

}  // namespace

PaperScroll::PaperScroll(engine::Stage& stage, double dimOpacity)
    : Group(stage), dummyBg_(addDimLayer(*this, dimOpacity)), paper_(add<Group>()) {
  const engine::Screen& screen = stage.screen;
  const ImageSheet sheet = stage.assets.sheet(kInviteSheet);
  dummyBg_->tweenFrom({.alpha = 0, .time = kFadeTime});

  const Frame tile = sheet["combined_scroll_body"];
  // An empty frame draws no tiles. Otherwise each tile starts 3 units before the last one ends,
  // which hides the joint.
  for (double top = 0; tile && top < screen.height; top += tile.size.y - kTileOverlap) {
    paper_.add<Image>(tile).anchored(anchor::top).at(screen.center().x, top - 1);
  }
  paper_.add<Image>(sheet["scroll_vignette"]).anchored(anchor::bottom).at(screen.center().x, screen.height - 24);
  paper_.maskX = screen.center().x;
  paper_.maskY = rolledUpY(screen);
  paper_.maskScaleY = 1.1 * screen.height / stage.assets.image(kMask).size.y;
  paper_.setMask(kMask);
  paper_.tweenTo({.maskY = screen.center().y, .time = kRollerTime});

  scrollRoll_ = add<Image>(sheet["scroll_roll1"]).at(screen.center().x, 0);
  scrollRoll_->tweenTo({.y = screen.height, .time = kRollerTime});
  closeBtn_ = renderBackBtn(*this).named("closeBtn");
  closeBtn_->onTap([this] { close(); });
}

Box PaperScroll::column(double width, double top) const {
  const engine::Screen& screen = stage().screen;
  return {screen.center().x - width / 2, top, screen.center().x + width / 2, screen.height - 10};
}

void PaperScroll::close() {
  // The first call empties the reference, so a second tap during the roll-up returns here and
  // closing is emitted only once.
  if (!dummyBg_) return;
  fadeAway(*std::exchange(dummyBg_, {}));
  fadeAway(*closeBtn_);
  // What is still seen of the paper must not be used any more.
  paper_.addHitArea(paper_.localBounds().size(), paper_.localBounds().center()).swallowInput();
  paper_.tweenTo({.maskY = rolledUpY(stage().screen), .onComplete = [this] { remove(); }});
  scrollRoll_->tweenTo({.y = -10});
  closing.emit();
}

}  // namespace game
