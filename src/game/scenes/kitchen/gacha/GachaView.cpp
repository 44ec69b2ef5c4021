/*
 * Sets the scene around the machine and drops the machine and its two bags in from above, one
 * after another, while their shadows grow on the ground. A token is made as a child of its bag,
 * flies along a path in the bag's coordinates, fades, and reports back before it is removed.
 */
#include "game/scenes/kitchen/gacha/GachaView.h"

#include "game/i18n/I18n.h"
#include "game/scenes/kitchen/TitleBar.h"
#include "game/ui/Controls.h"
#include "game/ui/FlightPath.h"

namespace game {
namespace {

constexpr Millis kTokenDelay = 300ms;
constexpr int kFlightSamples = 50;

/// Flies a token out of the bag that holds it. It swells on the way up, and has `endScale` when it comes down.
void toss(DisplayObject& token, const std::array<Vec2, 4>& path, Ease ease, double endScale,
          std::function<void()> onComplete) {
  // The caller has just added the token on top. Index 1 puts it in front of the bag's cover, which
  // is child 0, and behind the sack, so the token must be a child of a bag from renderBag().
  token.parent()->insert(token, 1);
  token.tweenTo({.scale = 2, .ease = ease});
  token.tweenTo({.scale = endScale, .delay = 500ms, .ease = ease});
  // onComplete runs while the token still exists, after the flight and the 200ms fade.
  const auto vanish = [&token, onComplete = std::move(onComplete)] {
    onComplete();
    token.remove();
  };
  flyAlong(token, path, kFlightSamples,
           [&token, vanish] { token.tweenTo({.alpha = 0, .time = 200ms, .onComplete = vanish}); });
}

}  // namespace

GachaView::GachaView(engine::Stage& stage, const I18n& i18n, engine::Random& random, bool hasDailyGacha)
    : Fluent(stage), sheet_(stage.assets.sheet(kGachaMachineSheet)) {
  const Vec2 centre = stage.screen.center();
  addTileStrip(*this, sheet_["bg"], 1).at(0, centre.y);
  movingBg = add<MovingBackground>(sheet_["bg_animation"]);
  addTitleBar(*this, sheet_, i18n("gacha"), 30);
  closeBtn = renderBackBtn(*this);
  // Kept before the button can slide, since hideCloseBtn() leaves x off the screen and
  // showCloseBtn() needs the way back.
  closeBtnOriX_ = closeBtn->x;

  auto& shadow = add<Image>(sheet_["shadow"]).at(centre).movedBy(0, 110);
  auto& diamondShadow = add<Image>(sheet_["bag_shadow"]).at(centre).movedBy(140, 100);
  auto& palPointShadow = add<Image>(sheet_["bag_shadow"]).at(centre).movedBy(-140, 100);
  gacha = add<GachaMachine>(random).at(centre);
  diamondBtn = renderBag("gem_cover", -15, "gem_bag3").at(centre).movedBy(130, 75).named("diamondBtn");
  palPointBtn = renderBag("coin_cover", -24, "coin_bag3").at(centre).movedBy(-140, 70).named("palPointBtn");
  // Must come after the machine and the pal point bag, whose index and position it reads, and
  // before dropIn() starts to move the bag.
  if (hasDailyGacha) renderDailyGachaBalloon(i18n);

  dropIn(*gacha, shadow, 0ms);
  dropIn(*diamondBtn, diamondShadow, 300ms, [this] { diamondBagLanded.emit(); });
  dropIn(*palPointBtn, palPointShadow, 600ms);
}

/// The two layers wobble each by itself, so that a token between them flies true.
Group& GachaView::renderBag(std::string_view cover, double coverY, std::string_view sack) {
  auto& bag = add<Group>();
  auto& back = bag.add<Group>();
  back.add<Image>(sheet_[cover]).at(0, coverY);
  setJellyBounce(back);
  setJellyBounce(bag.add<Image>(sheet_[sack]));
  return bag;
}

/// The balloon belongs to no bag, whose bounds it would stretch, so it comes down on its own.
void GachaView::renderDailyGachaBalloon(const I18n& i18n) {
  dailyGachaBalloon_ = add<Group>().at(palPointBtn->position()).movedBy(-10, -100);
  // Taking the machine's own index puts the balloon just behind it.
  insert(*dailyGachaBalloon_, indexOf(*gacha).value());
  auto& balloon = dailyGachaBalloon_->add<Group>().named("dailyGachaBalloon");
  balloon.add<Image>(sheet_["bubble_text"]);
  addText(balloon, i18n("freeeveryday"), primary(20, kInk).wrapped(80, 64)).at(0, -6);
  setBouncyJump(balloon);
  // The delay is that of the pal point bag, so the two start down together.
  dailyGachaBalloon_->tweenFrom(
      {.y = dailyGachaBalloon_->y - stage().screen.height, .delay = 600ms, .ease = Ease::outBack});
}

void GachaView::dropIn(DisplayObject& object, DisplayObject& shadow, Millis delay, std::function<void()> onLanded) {
  object.tweenFrom({.y = object.y - stage().screen.height, .delay = delay, .ease = Ease::outBack});
  // The landing is reported by the shadow's tween, not the object's, so a change to the shadow's
  // timing also moves onLanded.
  shadow.tweenFrom({.scale = 0.1, .delay = delay, .onComplete = std::move(onLanded)});
}

void GachaView::animateInsertDiamond(std::function<void()> onComplete) {
  after(kTokenDelay, [this, onComplete = std::move(onComplete)] {
    // The points count from the bag, which stands at (130, 75) from the centre, so the end at
    // (-135, -74) is (-5, 1) on the machine.
    toss(diamondBtn->add<Image>(sheet_["diamond"]), {{{22, 0}, {-61, -148}, {-100, -169}, {-135, -74}}},
         Ease::inOutQuad, 1, onComplete);
  });
}

void GachaView::animateInsertCoin(std::function<void()> onComplete) {
  after(kTokenDelay, [this, onComplete = std::move(onComplete)] {
    engine::Sequence spin{.time = 400ms, .loopCount = 5};
    for (int frame = 1; frame <= 6; ++frame) spin.frames.push_back(sheet_["pal" + std::to_string(frame)]);
    auto& coin = palPointBtn->add<Sprite>(std::vector{spin});
    coin.play();
    toss(coin, {{{-22, 0}, {61, -148}, {100, -169}, {150, -60}}}, Ease::inOutCubic, 0.5, onComplete);
  });
}

void GachaView::hideDailyGacha() {
  // Empty when the view was built without a daily gacha.
  if (!dailyGachaBalloon_) return;
  dailyGachaBalloon_->tweenTo({.scale = 0.1, .alpha = 0, .onComplete = [this] { dailyGachaBalloon_.remove(); }});
}

void GachaView::hideCloseBtn() {
  closeBtn->tweenTo({.x = stage().screen.right() + 100, .ease = Ease::inBack});
}

void GachaView::showCloseBtn() {
  closeBtn->tweenTo({.x = closeBtnOriX_, .ease = Ease::outBack});
}

}  // namespace game
