#include "game/ui/TutorialView.h"

#include <algorithm>
#include <cmath>

#include "game/ui/Controls.h"

namespace game {
namespace {

/// The room that a bubble leaves above what it speaks of, for the arrow.
constexpr double kArrowDistance = 50;

constexpr double kArrowBob = 10;

/// The arrow's head stops this far short of what it points at, so that none of it is hidden.
constexpr double kArrowGap = 4;

/// Nearer than this to a side of the screen, a target is pointed at from the middle's side, level.
constexpr double kNearSide = 100;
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

void bob(Group& arrow, Vec2 step) {
  arrow.tweenTo({.x = arrow.x + step.x, .y = arrow.y + step.y, .onComplete = [&arrow, step] { bob(arrow, -step); }});
}

Vec2 unit(Vec2 way) {
  const double length = std::hypot(way.x, way.y);
  return length > 0 ? way / length : Vec2{0, 1};
}

/// How far the box reaches from its centre in that direction.
double reachOf(const Box& box, Vec2 way) {
  const double across = std::abs(way.x) > 1e-6 ? box.width() / 2 / std::abs(way.x) : HUGE_VAL;
  const double along = std::abs(way.y) > 1e-6 ? box.height() / 2 / std::abs(way.y) : HUGE_VAL;
  return std::min(across, along);
}

/// Turns the arrow to point that way, and puts its head just short of the box.
void aimAt(Group& arrow, const Box& target, Vec2 way) {
  arrow.rotated(std::atan2(way.y, way.x) / engine::kRadiansPerDegree - 90);
  arrow.at(target.center() - way * (reachOf(target, way) + kArrowGap + arrow.height() / 2));
}

/// A target beside a side of the screen is pointed at level from the middle, where its neighbours in a column are
/// not; any other slantwise from the middle's side, from above where there is room, so that the arrow hides neither
/// what the target carries above or below it nor its neighbours in a row.
Vec2 wayTowards(const Box& target, const engine::Screen& screen, double arrowLength) {
  const Vec2 middle = target.center();
  if (middle.x - screen.left() < kNearSide) return {-1, 0};
  if (screen.right() - middle.x < kNearSide) return {1, 0};
  const double side = middle.x >= screen.center().x ? 1 : -1;
  const bool hasRoomAbove = target.top - (arrowLength + kArrowGap + kArrowBob) * std::sqrt(0.5) > 0;
  return unit({side, hasRoomAbove ? 1.0 : -1.0});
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

void TutorialView::pointAt(const Box& target) {
  auto& arrow = addArrow(*arrows_);
  const Vec2 way = wayTowards(target, arrows_->stage().screen, arrow.height());
  aimAt(arrow, target, way);
  bob(arrow, way * -kArrowBob);
}

/// The arrow glides from what is dragged to the near side of where it goes, and ends level with its middle, so that it
/// hides neither what the drop lands on nor the bubble below.
void TutorialView::showDrag(const Box& from, const Box& to) {
  auto& arrow = addArrow(*arrows_);
  aimAt(arrow, to, {from.center().x > to.center().x ? -1.0 : 1.0, 0});
  glide(arrow, from.center(), arrow.position());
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
  // Away from what is spoken of; with nothing in particular, on the left, clear of the kitchen's rice and seaweed,
  // which come first in every dish.
  standsLeft_ = !speech.subject || speech.subject->x > screen.center().x;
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
