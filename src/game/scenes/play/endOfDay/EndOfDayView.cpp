/*
 * Builds the picture of a finished day: the constructor puts up the background, the board and a
 * figure with a speech bubble, and later calls add the day's results and buttons. Those later
 * pieces go into boardGroup_, so they share the board's tilt, scale and entrance. Entrances are
 * tweens from given values towards the state an object already has, which is why objects are
 * placed before they are animated. The delays are set piece by piece and not chained, so the order
 * on screen follows from their numbers and from when each method is called.
 */
#include "game/scenes/play/endOfDay/EndOfDayView.h"

#include <algorithm>

#include "engine/Stage.h"
#include "game/i18n/I18n.h"
#include "game/rules/Format.h"
#include "game/scenes/play/customer/FriendView.h"
#include "game/ui/AudioHelper.h"
#include "game/ui/Bounce.h"
#include "game/ui/Controls.h"

namespace game {
namespace {

constexpr Vec2 kBackgroundSize{570, 320};
constexpr double kButtonY = 110;

// The outline grows with the size: figures of 30 get 1.5, figures of 18 get 0.9.
Style figures(double size, double maxWidth) {
  return primary(size).outlined(size / 20, kInk).embossed().fitted(maxWidth);
}

// The text that the counter was made with stands for 10ms before the amount replaces it.
void countUp(Text& counter, double amount) {
  counter.after(10ms, [&counter, amount] { counter.setText(format_num(amount)); });
}

/// Keeps the object out of sight until its delay is over, and then tweens it from the values given.
void enterFrom(DisplayObject& object, engine::TweenParams from) {
  object.isVisible = false;
  object.after(from.delay, [&object] { object.isVisible = true; });
  // This comes last because it moves the parameters away, and the delay is still read from them
  // above.
  object.tweenFrom(std::move(from));
}

// The bounce starts from onComplete, once the elastic entrance is over, so the two do not work on
// the button at the same time.
void popUp(Button& button, Millis delay, bool thenBounce) {
  enterFrom(button, {.scale = 0.1, .delay = delay, .ease = Ease::outElastic, .onComplete = [&button, thenBounce] {
                       if (thenBounce) setJellyBounce(button);
                     }});
}

}  // namespace

EndOfDayView::EndOfDayView(engine::Stage& stage, const I18n& i18n, AudioHelper& audio, bool isBossSuccess,
                           std::string tip)
    : Fluent(stage), i18n_(i18n), audio_(audio), sheet_(stage.assets.sheet("dayEnd/dayEnd_ui")) {
  const engine::Screen& screen = stage.screen;
  // The larger of the two ratios makes the picture cover the screen and overflow on the other
  // axis. At 640 by 320 the ratios are 1 and 1.12, so it is drawn 640 wide and about 359 high.
  add<Image>("assets/images/dayEnd/dayend_bg.png")
      .sized(kBackgroundSize.x, kBackgroundSize.y)
      .scaled(std::max(screen.height / kBackgroundSize.y, screen.visibleWidth() / kBackgroundSize.x))
      .at(screen.center());
  spinInTheBoard();
  senseiComeInLecture(isBossSuccess, std::move(tip));
}

void EndOfDayView::spinInTheBoard() {
  const engine::Screen& screen = stage().screen;
  boardGroup_ = add<Group>().rotated(-5);
  auto& board = boardGroup_->add<Image>(sheet_["result_board"]);
  addText(*boardGroup_, i18n_("score"), primary(10, kInk)).at(0, -29);
  boardGroup_->add<Image>(sheet_["gold_bar"]).at(-18, 62);

  // On the smaller screens the board would lose its roof and its left side.
  const double scale = std::min(1.0, screen.height / board.height());
  // The board's centre stays half its scaled width plus a margin away from the left edge. With a
  // width of 480, a left edge of 0 and an unscaled board 240 wide, 240 - 130 = 110 would be too
  // far left, so x becomes 128.
  const double x = std::max(screen.width / 2 - 130, screen.left() + scale * (board.width() / 2 + 8));
  boardGroup_->scaled(scale).at(x, screen.height / 2 + 5);
  enterFrom(*boardGroup_, {.x = screen.width / 2, .y = -100, .rotation = -120, .delay = 300ms, .ease = Ease::outQuad});
}

void EndOfDayView::senseiComeInLecture(bool isBossSuccess, std::string tip) {
  const engine::Screen& screen = stage().screen;
  // The second value keeps the figure at least 145 right of the middle, clear of the board: with a
  // width and a right edge of 480, 360 gives way to 385.
  const double x = std::max(screen.right() - 120, screen.width / 2 + 145);
  auto& figure = add<FriendView>().drawNonFriend("fatto").at(x, screen.height).scaled(-1.4, 1.4);
  figure.setEmotion(isBossSuccess ? Emotion::happy : Emotion::angry);
  if (isBossSuccess) figure.showThumb();
  figure.tweenFrom({.x = 2 * screen.width, .delay = 500ms, .ease = Ease::outQuad});

  auto& bubble = add<Group>().at(x, screen.height - 245);
  bubble.add<Image>(sheet_["text_bubble"]).scaled(0.85);
  addText(bubble, std::move(tip), primary(14, kInk).wrapped(112, 90)).at(0, -8);
  bubble.tweenFrom({.alpha = 0, .delay = 600ms});
}

void EndOfDayView::animateGameState(std::string_view key) {
  addText(*boardGroup_, i18n_(key), figures(24, 210))
      .filled(GOLDCOLOR)
      .at(0, -110)
      .tweenFrom({.scale = 10, .time = 200ms, .ease = Ease::inQuad});
}

// The best shown already includes today: a score of 1200 over an earlier 900 shows 1200 in both
// places.
void EndOfDayView::animateScore(double score, double previousBest) {
  countUp(addText(*boardGroup_, "0", figures(30, 130)).at(0, -5).named("score"), score);
  const std::string best = i18n_("best") + "  " + format_num(std::max(score, previousBest));
  addText(*boardGroup_, best, primary(12, GOLDCOLOR).fitted(130)).at(0, 24).named("best");
}

void EndOfDayView::animateCoin(double coins) {
  countUp(addText(*boardGroup_, "0", figures(18, 84)).at(-4, 62).named("coins"), coins);
}

void EndOfDayView::animateStars(int count) {
  constexpr std::string_view kStars[] = {"bronze_star", "silver_star", "gold_star"};
  // The cap of three keeps the index inside kStars, and a count of zero or less adds nothing. For
  // a count of 2, bronze starts falling at 300ms at x -48 and silver at 800ms at x 0; a third
  // would follow at 1300ms at x 48.
  for (int i = 0; i < std::min(count, 3); ++i) {
    dropOnBoard(boardGroup_->add<Image>(sheet_[kStars[i]]).at(48 * (i - 1), -62).scaled(1.2),
                {.y = -300, .scale = 4, .time = 200ms, .delay = 300ms + i * 500ms, .ease = Ease::inQuad}, STAR_SOUND);
  }
}

void EndOfDayView::animateStamp() {
  dropOnBoard(boardGroup_->add<Image>(sheet_["high_score"]).at(103, 0).scaled(0.5).rotated(15),
              {.scale = 5, .time = 100ms, .delay = 1300ms}, STAMP_SOUND);
}

// The sound plays when the piece has landed, and replaces any onComplete the caller may have set.
// Only the pointer is captured, so the string behind it must outlive the tween.
void EndOfDayView::dropOnBoard(Image& piece, engine::TweenParams from, const char* sound) {
  from.onComplete = [this, sound] { audio_.play(sound); };
  enterFrom(piece, std::move(from));
}

void EndOfDayView::animateDiamondReward() {
  enterFrom(boardGroup_->add<Image>(gameUiFrame(*this, "diamond")).at(70, 62).scaled(1.3),
            {.scale = 0.1, .time = 100ms, .delay = 800ms});
}

Button& EndOfDayView::renderNextBtn() {
  auto& button = addBoardButton("btn_ok", "btn_off", "next", 0).named("nextBtn");
  popUp(button, 0ms, true);
  return button;
}

Button& EndOfDayView::renderHomeBtn() {
  auto& button = addBoardButton("btn_home", "btn_home_on", "home", -65).named("homeBtn");
  popUp(button, 0ms, false);
  return button;
}

Button& EndOfDayView::renderTryAgainBtn() {
  auto& button = addBoardButton("btn_ok", "btn_off", "tryagain", 45).named("tryAgainBtn");
  popUp(button, 600ms, true);
  return button;
}

// The position is in the board's own coordinates, so the row of buttons moves and shrinks with the
// board.
Button& EndOfDayView::addBoardButton(std::string_view frame, std::string_view pressedFrame, std::string_view key,
                                     double x) {
  return addButton(*boardGroup_, sheet_, frame, pressedFrame, i18n_(key)).at(x, kButtonY);
}

}  // namespace game
