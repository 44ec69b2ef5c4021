/*
 * Plays the reveal as a chain of tweens and timers: the capsule rises, opens, shows stars and
 * captions while the reward fades in, and only then takes a tap. The tap clears the rest away, and
 * the capsule's group carries the reward to the lower right corner, fades there and takes the
 * whole view with it. The signals follow that order: dismissed, stowed, gone.
 */
#include "game/scenes/kitchen/gacha/GachaReveal.h"

#include "game/rules/Gacha.h"
#include "game/scenes/kitchen/gacha/GachaMachine.h"
#include "game/ui/Controls.h"
#include "game/ui/ParticleHelper.h"

namespace game {
namespace {

constexpr double kTilt = 45;
constexpr double kTiny = 0.01;
constexpr double kStarDistance = 40;
constexpr Millis kOpeningTime = 200ms;

/// How long the reward is seen in full before a tap can send it away.
constexpr Millis kAdmiringTime = 1000ms;

std::string smokeOf(int star) {
  return "smokeEmitter" + std::to_string(star);
}

// Hides the object at once, then after the delay shows it growing from almost nothing to the scale
// it already has.
void popIn(DisplayObject& object, Millis delay, Ease ease = Ease::outBack, Millis time = 500ms) {
  object.isVisible = false;
  object.after(delay, [=, &object] {
    object.isVisible = true;
    object.tweenFrom({.scale = kTiny, .time = time, .ease = ease});
  });
}

void shrinkAway(DisplayObject& object, Millis delay = 0ms) {
  object.tweenTo({.scale = kTiny, .delay = delay, .ease = Ease::inBack, .onComplete = [&object] { object.remove(); }});
}

}  // namespace

GachaReveal::GachaReveal(engine::Stage& stage, ParticleHelper& particles, const GachaResult& result, Captions captions)
    : Fluent(stage), particles_(particles), captions_(std::move(captions)), ranking_(result.data.ranking) {
  const ImageSheet sheet = stage.assets.sheet(kGachaBallSheet);
  const Vec2 centre = stage.screen.center();

  // The machine is too colourful a background for the words.
  dim_ = add<Rectangle>(stage.screen.visibleSize(), kBlack).at(centre).withAlpha(0);
  dim_->tweenTo({.alpha = 0.55, .time = 1000ms});

  capsule_ = add<Group>().at(centre.x, 400).scaled(0.1).rotated(kTilt);
  bottom_ = capsule_->add<Image>(sheet["capsule_btm"]);
  mark_ = capsule_->add<Image>(sheet["unknown"]);
  markGlow_ = capsule_->add<Image>(sheet["unknown_glow"]).withAlpha(0);
  burst_ = capsule_->add<Image>(sheet["glow_effect"]).withAlpha(0).scaled(0.1);
  top_ = capsule_->add<Image>(sheet["capsule_top"]);
  // Turned by -45 against the capsule's 45, so that the reward stands upright.
  picture_ = capsule_->add<Group>().rotated(-kTilt).withAlpha(0).named("reward");
  picture_->fadesAsOne = true;
  if (result.isIngredient) {
    addIngredientContainer(*picture_, result.ingredientData.storeImg).scaled(1.3).at(0, -6);
  } else {
    addDishPicture(*picture_, result.data.imgName);
  }
  capsule_->tweenTo({.y = centre.y, .scale = 1, .time = 1000ms, .onComplete = [this] { open(); }});
}

void GachaReveal::open() {
  top_->tweenTo({.y = -6, .time = kOpeningTime});
  bottom_->tweenTo({.y = 6, .time = kOpeningTime});
  burst_->tweenTo({.scale = 1, .alpha = 1, .time = kOpeningTime, .onComplete = [this] { startSpinning(*burst_, 2); }});
  markGlow_->tweenTo({.alpha = 1, .time = kOpeningTime, .onComplete = [this] {
                        // What is left for dismiss() to fly away is the spinning burst and the
                        // reward.
                        for (const auto& part : {top_, bottom_, mark_, markGlow_}) part.remove();
                      }});

  const ImageSheet sheet = stage().assets.sheet(kGachaBallSheet);
  engine::Sequence flash{.time = 1000ms, .loopCount = 1};
  for (int frame = 1; frame <= 5; ++frame) flash.frames.push_back(sheet["capsule_glow" + std::to_string(frame)]);
  auto& glow = capsule_->add<Sprite>(std::vector{flash});
  glow.play();
  glow.after(*flash.time, [&glow] { glow.remove(); });

  showCaptions();
  // The delay equals the flash's length, so the reward begins to appear as the flash is taken
  // away.
  picture_->tweenTo(
      {.alpha = 1, .delay = 1000ms, .onComplete = [this] { after(kAdmiringTime, [this] { awaitTap(); }); }});
}

void GachaReveal::showCaptions() {
  const Vec2 centre = stage().screen.center();
  smoke_ = add<Group>().at(centre);
  stars_ = add<Group>().at(centre);
  for (int star = 1; star <= ranking_; ++star) stars_->after(200ms * star, [this, star] { showStar(star); });

  banner_ = add<Image>(stage().assets.sheet(kGachaMachineSheet)[captions_.banner]).at(centre).movedBy(0, -60);
  popIn(*banner_, 800ms, Ease::outExtremeElastic, 800ms);
  labels_ = add<Group>().at(centre);
  popIn(addText(*labels_, captions_.youGet, secondary(15).embossed()).at(0, 70), 900ms);
  popIn(addText(*labels_, captions_.rewardName, secondary(25).outlined(2, kInk).fitted(310)).at(0, 94), 1000ms);
}

void GachaReveal::showStar(int number) {
  // The row is centred whatever its length: three stars stand at -40, 0 and 40, two at -20 and 20.
  // The 2.0 keeps the half that an even ranking needs.
  const Vec2 place{kStarDistance * (number - (ranking_ + 1) / 2.0), 45};
  particles_.renderSmokeParticle(*smoke_, place, smokeOf(number));
  auto& star = stars_->add<Image>(stage().assets.sheet(kGachaMachineSheet)["gold_star"]).at(place);
  star.tweenFrom({.scale = kTiny, .ease = Ease::outBack});
}

void GachaReveal::awaitTap() {
  // The layer is made only now, so a tap during the opening finds nothing to dismiss.
  tapLayer_ = addHitArea(stage().screen.visibleSize(), stage().screen.center());
  tapLayer_->onTap([this] { dismiss(); });
}

void GachaReveal::dismiss() {
  // Goes first, so that a second tap can't start the dismissal again.
  tapLayer_.remove();
  dim_->tweenTo({.alpha = 0});
  smoke_.remove();
  stars_->reset();
  shrinkAway(*banner_);
  Millis delay = 0ms;
  // The exchange hands over the present delay and stores the next, so the stars leave after 0,
  // 100, 200ms and so on.
  for (const auto& star : stars_->children()) shrinkAway(*star, std::exchange(delay, delay + 100ms));
  for (const auto& label : labels_->children()) shrinkAway(*label);

  const auto fadeOut = [this] {
    stowed.emit();
    capsule_->tweenTo({.scale = 0.1, .alpha = 0, .onComplete = [this] {
                         // Emitted before remove(), since the signal is a member of the view that
                         // is being removed.
                         gone.emit();
                         remove();
                       }});
  };
  const engine::Screen& screen = stage().screen;
  capsule_->tweenTo({.x = screen.right() - 20, .y = screen.height - 20, .scale = 0.3, .onComplete = fadeOut});
  // This runs at once, when the tweens above have only been started; stowed and gone follow as
  // they end.
  dismissed.emit();
}

}  // namespace game
