#include "game/ui/TutorialView.h"

#include <algorithm>
#include <cmath>

#include "game/ui/Controls.h"

namespace game {
namespace {

constexpr double kArrowDistance = 50;

constexpr double kArrowBob = 10;
constexpr double kNarratorInset = 70;
constexpr double kNarratorRise = 50;
constexpr Millis kNarratorSlide = 200ms;
constexpr double kFoldedScale = 0.1;

/// Points down until it is turned.
Group& addArrow(Group& parent) {
  auto& arrow = parent.add<Group>().named("tutorialArrow");
  const Frame frame = gameUiFrame(parent, "premium_arrow");
  arrow.add<Image>(frame).tinted(rgb(58, 28, 18)).scaled(1.2);
  arrow.add<Image>(frame).tinted(rgb(140, 240, 60));
  arrow.fadesAsOne = true;
  return arrow;
}

void bob(Group& arrow, double step) {
  arrow.tweenTo({.y = arrow.y + step, .onComplete = [&arrow, step] { bob(arrow, -step); }});
}

void glide(Group& arrow, Vec2 from, Vec2 to) {
  arrow.at(from).withAlpha(1).tweenTo({.x = to.x, .y = to.y, .time = 600ms, .delay = 600ms});
  arrow.tweenTo({.alpha = 0, .delay = 1500ms, .onComplete = [=, &arrow] { glide(arrow, from, to); }});
}

void fillBubble(Group& bubble, const TutorialView::Speech& speech) {
  bubble.add<Image>(gameUiFrame(bubble, "textbox_small")).scaled(1.5);
  addText(bubble, speech.message, primary(18, kBlack).wrapped(180, 96)).at(0, -10);
  if (speech.prompt.empty()) return;
  setBouncy(addText(bubble, speech.prompt, primary(14, rgb(123, 33, 87)).fitted(150)).at(0, 60));
}

/// Leaves room for the arrow too, as far as the screen allows.
void liftAbove(Group& bubble, double subjectY) {
  const double halfHeight = bubble.height() / 2;
  bubble.y = std::max(halfHeight + 2, subjectY - 1.5 * kArrowDistance - halfHeight);
}

/// On a narrow screen the bubble would reach over the near edge of what stands beside it.
void shrinkAwayFrom(Group& bubble, Vec2 subject) {
  constexpr double kClearance = 65, kSmallest = 0.8;
  const Box bounds = bubble.contentBounds();
  if (subject.y < bounds.top || subject.y > bounds.bottom) return;
  bubble.scaled(std::clamp((std::abs(subject.x - bubble.x) - kClearance) / bounds.width(), kSmallest, 1.0));
}

/// The bubble swings out from the narrator's side.
double foldedRotation(bool narratorStandsLeft) {
  return narratorStandsLeft ? 90 : -90;
}

}  // namespace

TutorialView::TutorialView(Group& layer)
    : figures_(layer.add<Group>()), bubbles_(layer.add<Group>()), arrows_(layer.add<Group>()) {}

void TutorialView::pointAt(Vec2 target) {
  auto& arrow = addArrow(*arrows_);
  // From above, unless the arrow would leave the screen there.
  const bool isFromBelow = target.y - kArrowDistance - arrow.height() / 2 - kArrowBob < 0;
  arrow.at(target).movedBy(0, isFromBelow ? kArrowDistance : -kArrowDistance);
  bob(arrow.rotated(isFromBelow ? 180 : 0), -kArrowBob);
}

void TutorialView::showDrag(Vec2 from, Vec2 to) {
  const bool isFromBelow = to.y + kArrowDistance < arrows_->stage().screen.height;
  const Vec2 offset{0, isFromBelow ? kArrowDistance : -kArrowDistance};
  glide(addArrow(*arrows_).rotated(isFromBelow ? 180 : 0), from + offset, to + offset);
}

void TutorialView::say(Speech speech) {
  const Millis wait = bringNarrator(speech);
  auto& bubble = bubbles_->add<Group>().named("tutorialBubble").hidden();
  bubble_ = bubble;
  fillBubble(bubble, speech);
  bubble.anchoredOnChildren(standsLeft_ ? anchor::left : anchor::right);
  bubble.at(narratorX() + (standsLeft_ ? 30 : -30), narrator_->y - 30);
  if (speech.subject && bubble.contentBounds().contains(*speech.subject)) liftAbove(bubble, speech.subject->y);
  if (speech.subject) shrinkAwayFrom(bubble, *speech.subject);
  bubble.after(wait, [&bubble, rotation = foldedRotation(standsLeft_)] {
    bubble.isVisible = true;
    bubble.tweenFrom({.scale = kFoldedScale, .rotation = rotation, .ease = Ease::outElastic});
  });
  if (!speech.onTap) return;
  bubble.swallowInput();
  bubble.onTap([onTap = std::move(speech.onTap)]() mutable {
    if (const auto first = std::exchange(onTap, nullptr)) first();
  });
}

void TutorialView::popBubbleOut(std::function<void()> onGone) {
  const auto bubble = std::exchange(bubble_, {});
  if (!bubble) return;
  bubble->tweenTo(
      {.scale = kFoldedScale, .rotation = foldedRotation(standsLeft_), .alpha = 0, .ease = Ease::outElastic});
  // The bubble's layer may be destroyed meanwhile, and the tutorial must still go on.
  bubbles_->after(500ms, [bubble, onGone = std::move(onGone)] {
    bubble.remove();
    if (onGone) onGone();
  });
}

void TutorialView::destroyLayer() {
  bubbles_->removeChildren();
  arrows_->removeChildren();
}

void TutorialView::hideSensei() {
  const auto leaving = std::exchange(narrator_, {});
  if (!leaving) return;
  const engine::Screen& screen = leaving->stage().screen;
  const double offScreen = standsLeft_ ? screen.left() - 140 : screen.right() + 140;
  leaving->tweenTo({.x = offScreen, .time = kNarratorSlide, .onComplete = [leaving] { leaving.remove(); }});
}

/// Gives the time until the narrator stands.
Millis TutorialView::bringNarrator(const Speech& speech) {
  if (narrator_ && speech.subject && narrator_->contentBounds().contains(*speech.subject)) hideSensei();
  if (narrator_) return 0ms;
  const engine::Screen& screen = figures_->stage().screen;
  standsLeft_ = speech.subject && speech.subject->x > screen.center().x;
  narrator_ = figures_->add<Narrator>(speech.senseiName);
  narrator_->at(standsLeft_ ? screen.left() - 100 : screen.right() + 100, screen.height - kNarratorRise);
  narrator_->tweenTo({.x = narratorX(), .time = kNarratorSlide, .ease = Ease::outQuad});
  return kNarratorSlide;
}

double TutorialView::narratorX() const {
  const engine::Screen& screen = figures_->stage().screen;
  return standsLeft_ ? screen.left() + kNarratorInset : screen.right() - kNarratorInset;
}

}  // namespace game
